// empty.cpp: stands in for a library folder that holds no code yet.
