// report_services.h: the turn reports as the rest of the game sees them (report.h),
// plus a read view of the page in the shape older tests read it (kind, picture,
// planet, title, text per report). The view copies from the real page on every
// access; new code and tests read reportPage directly.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/model/game_services.h"
#include "game/model/report.h"

/** One report as the view shows it; planet is the value when the planet flag is set. */
struct CReportStandin {
    int32_t kind;
    int32_t picture;
    int32_t planet;
    std::string title;
    std::string text;
};

/** A view of the page's reports in slot order. begin() and size() and operator[] copy
 *  the page afresh; end() does not, so a loop over begin()..end() sees one copy. */
class CReportStandinView {
public:
    /** Number of reports on the page. */
    size_t size() const { return refresh().size(); }
    /** Report i (0-based) as of this call. */
    const CReportStandin& operator[](size_t i) const { return refresh().at(i); }
    std::vector<CReportStandin>::const_iterator begin() const { return refresh().begin(); }
    std::vector<CReportStandin>::const_iterator end() const { return copy_.end(); }
    /** Clears the page. */
    void clear() { reportsClear(); }

private:
    const std::vector<CReportStandin>& refresh() const
    {
        copy_.clear();
        for (int32_t i = 1; i <= reportPage.count; ++i) {
            const Report& r = reportPage.reports[i];
            copy_.push_back({r.kind, r.picture, r.planetFlag ? r.value : 0, r.title, r.text});
        }
        return copy_;
    }
    mutable std::vector<CReportStandin> copy_;
};

/** The page as the view above (older tests). */
inline CReportStandinView reportStandinPage;
