// delaunay.h: the Delaunay triangulation of the star-system positions.
//
// The galaxy generator writes the positions as a node file ("DT.in.txt" in the temp
// folder) and calls delaunayTriangulate. The triangulator reads the nodes, builds the
// star (fan of Delaunay triangles) of every point in a grid-row processing order,
// writes the triangle file ("DT.out.txt") and hands every triangle, in creation order,
// to the generator's delaunayLinkTriangle. Both are scratch files, written without a sync
// (fileWriteScratch). The triangle order decides which lanes fit
// into a planet's eight link slots, so the construction order is part of the result.
//
// Geometric decisions use exact predicates (a floating-point filter with an exact
// fallback), and points on a common circle are decided by one consistent symbolic rule,
// so every star agrees with every other and the result is always a triangulation.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

/** One line of the node file. */
struct CDelaunayNode {
    int32_t index = 0;  ///< 0-based count of the accepted lines before it
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

/** One point of the triangulation (node index; frame points get ids from the count on). */
struct CDelaunayPoint {
    int32_t id = 0;
    double x = 0.0;
    double y = 0.0;
};

/** One triangle: its creation position and three corners (clockwise with y up, starting
 *  with the point whose star created it). */
struct CDelaunayTriangle {
    int32_t id = 0;
    int32_t corner[3] = {0, 0, 0};
};

/** Number of frame points added around the input. */
constexpr int32_t DELAUNAY_FRAME_POINTS = 12;
/** Node-file lines are read in pieces of at most this many characters. */
constexpr int32_t DELAUNAY_LINE_PIECE = 255;
/** Coordinates beyond this magnitude (or not finite) are refused when reading nodes. */
constexpr double DELAUNAY_COORD_LIMIT = 1.0e9;

/** Node and triangle file names in the temp folder. */
constexpr const char* DELAUNAY_NODE_FILE = "DT.in.txt";
constexpr const char* DELAUNAY_TRIANGLE_FILE = "DT.out.txt";

// [SECTION] Files and folder

/** The folder of the node and triangle files: the override when one is set, else the
 *  engine's TempPath. */
std::string delaunayTempFolder();
/** Points the triangulator at another folder (tests); an empty text restores TempPath. */
void delaunaySetTempFolder(const std::string& folder);
/** Builds every star by its own circle searches instead of reading it off the whole
 *  triangulation (slower, same result; off by default, for tests that compare the two). */
void delaunaySetStarSearch(bool on);

/** Triangulates the node file of the temp folder and links the planets of every triangle.
 *  When the generator passes the nodes it wrote, a node file that cannot be read or does
 *  not match them is logged and the nodes given are used instead. */
void delaunayTriangulate(const std::vector<CDelaunayNode>* written = nullptr);

/** Reads nodePath, triangulates, writes triPath and links every triangle. False when the
 *  triangle file could not be written and verified (the triangles are linked anyway). */
bool delaunayTriangulateFile(const std::string& nodePath, const std::string& triPath,
                             const std::vector<CDelaunayNode>* written = nullptr);

/** Reads a node file; true when it could be opened (the list is emptied then). */
bool delaunayReadNodes(const std::string& path, std::vector<CDelaunayNode>& nodes);

/** Parses node-file text (the same rules as delaunayReadNodes). */
void delaunayParseNodes(const std::string& text, std::vector<CDelaunayNode>& nodes);

/** Writes the node file text for the given positions: "x,y\n" per node. */
std::string delaunayFormatNodes(const std::vector<CDelaunayNode>& nodes);

// [SECTION] Triangulation

/** Triangulates the points (node ids 0..count-1). Fills triangles, in creation order,
 *  with the triangles whose corners are all input nodes, corners replaced by node
 *  indexes. Returns 1 when the tables were built (also when a star failed), 0 with fewer
 *  than 3 distinct points or when memory ran out. The point list loses its duplicates
 *  and gains the frame points. */
int32_t delaunayTriangulatePoints(std::vector<CDelaunayPoint>& points, std::vector<CDelaunayTriangle>& triangles);

/** The 12 frame points around the distinct points (bounding box widened by half its width
 *  and height on each side), in the order the triangulator appends them. */
std::vector<CDelaunayPoint> delaunayFramePoints(const std::vector<CDelaunayPoint>& points);

/** Text of the triangle file: "%d,%d,%d\n" per triangle. */
std::string delaunayFormatTriangles(const std::vector<CDelaunayTriangle>& triangles);

/** Writes the triangle file and calls delaunayLinkTriangle for every triangle in order.
 *  False when the file could not be written or did not read back the same; the triangles
 *  are linked in every case. */
bool bSaveTriFile_TRI(const std::string& path, const std::vector<CDelaunayTriangle>& triangles);
