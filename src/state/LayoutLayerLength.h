#pragma once
// The length (m) of layer i of a layout as the drawings and files of the
// layout show it: the common length of a uniform DESIGN layout, else the
// layer's own. A trapezoidal wall is designed cluster by cluster whatever
// length option the project holds, and its run writes no common length.

class CQzApp;

double LayoutLayerLength(const CQzApp& app, bool designLayout, int i);
