// Dialog units to cells: a control keeps to its own rows, so that the controls of a dialog laid
// out for a proportional font neither collide nor run into a frame's edge.
#include <gtest/gtest.h>

#include "cells.h"

namespace {

using platform::terminal::CellRect;
using platform::terminal::CellsOf;
using platform::terminal::FrameCellsOf;

// A rectangle in dialog units, as a template gives it, in the driver's pixels (2 a unit).
RECT Units(int x, int y, int width, int height)
{
    return RECT{2 * x, 2 * y, 2 * (x + width), 2 * (y + height)};
}

struct CellCase {
    const char* name;
    RECT pixels;
    bool frame;
    CellRect expected;
};

class CellsTest : public testing::TestWithParam<CellCase> {};

TEST_P(CellsTest, CoversTheCellsOfItsPlace)
{
    const CellCase& c = GetParam();
    const CellRect cells = c.frame ? FrameCellsOf(c.pixels) : CellsOf(c.pixels);
    EXPECT_EQ(cells.x, c.expected.x);
    EXPECT_EQ(cells.y, c.expected.y);
    EXPECT_EQ(cells.width, c.expected.width);
    EXPECT_EQ(cells.height, c.expected.height);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, CellsTest,
    testing::Values(
        // A label and a taller button or field: one row, the one their middle falls in.
        CellCase{"LabelOfOneLine", Units(19, 149, 56, 9), false, {6, 19, 19, 1}},
        CellCase{"RadioButtonTallerThanALine", Units(23, 171, 42, 12), false, {8, 22, 14, 1}},
        CellCase{"FieldBesideIt", Units(171, 171, 15, 13), false, {57, 22, 5, 1}},
        CellCase{"PushButton", Units(261, 224, 45, 15), false, {87, 28, 15, 1}},
        // Indicators of one width look alike wherever they start.
        CellCase{"IndicatorOnACellEdge", Units(22, 84, 10, 10), false, {7, 11, 3, 1}},
        CellCase{"IndicatorBetweenEdges", Units(39, 84, 10, 10), false, {13, 11, 3, 1}},
        // Two lines' height: two rows.
        CellCase{"TwoLines", Units(0, 0, 30, 16), false, {0, 0, 10, 2}},
        // A frame's top edge runs through its title's middle, its bottom edge on its last row:
        // frames one above the other keep apart, and the labels inside stay off the edges.
        CellCase{"FrameAbove", Units(228, 4, 78, 26), true, {76, 1, 26, 3}},
        CellCase{"FrameBelow", Units(228, 33, 78, 26), true, {76, 4, 26, 4}},
        CellCase{"LabelInTheFrameBelow", Units(235, 45, 67, 9), false, {78, 6, 22, 1}},
        CellCase{"NothingCoversNoCell", RECT{10, 10, 10, 10}, false, {2, 1, 0, 0}},
        CellCase{"AboveAndLeftOfTheOrigin", RECT{-12, -32, -6, -16}, false, {-2, -2, 1, 1}}),
    [](const testing::TestParamInfo<CellCase>& info) { return info.param.name; });

TEST(CellRect, IntersectsToNothingWhenApart)
{
    const CellRect a{0, 0, 4, 4};
    EXPECT_EQ(a.Intersection({2, 2, 4, 4}).width, 2);
    EXPECT_EQ(a.Intersection({5, 0, 4, 4}).width, 0);
    EXPECT_TRUE(a.Contains(3, 3));
    EXPECT_FALSE(a.Contains(4, 0));
}

}  // namespace
