// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's controls as data: one row per control with its stored position
// (96 dpi; created at twice these values) and its properties.

#include "toolkit/controls.h"

#include <span>

namespace lumetra::layout {

enum class Kind { Panel, Button, Radio, CheckBox, Label, NumberBox, TrackBar, Image, Bevel, PageControl, Page };
enum class Fnt { Inherit, Regular, Bold, BoldItalic };
enum class Num { Int, Float };

// Stored positions are for 96 dpi; the window is laid out at this factor.
constexpr int kLayoutFactor = 2;

struct Row {
    const char *name;
    Kind kind;
    const char *parent; // "" for the window itself
    int left, top, width, height;
    const char *caption = "";
    Fnt font = Fnt::Inherit;
    int fontHeight = 0;            // stored pixel height; 0 keeps the parent's
    toolkit::TColor fontColor = -1; // -1 keeps the parent's
    toolkit::TAlignment align = toolkit::TAlignment::taLeftJustify;
    bool wordWrap = false;
    bool hidden = false;
    const char *hint = "";
    Num num = Num::Int;
    int decimals = 2;
    double minValue = 0, maxValue = 0;
    bool readOnly = false;
    bool border = true;
    toolkit::TColor color = toolkit::clWhite;
    bool negativeRed = false;
    // A distance box that shows a distance beyond its limits as such ("> 1000,0").
    bool showsBeyond = false;
    double value = 0;
    int maxPos = 10, pageSize = 1, position = 0;
    bool checked = false;
    bool tabStop = true;
    // What a number box that takes typing accepts, in one sentence: shown at the box
    // when it refuses a character or holds a typed value at a limit.
    const char *entryHint = "";
    // The control's place in the keyboard's order, from 1 (the order of the screen);
    // 0: none of its own (after those that have one).
    int tabOrder = 0;
    // What a screen reader reads for the control (context "AccessibleName"); empty: a
    // label reads its caption.
    const char *accessibleName = "";
};

std::span<const Row> rows();
const Row *find(const char *name);

} // namespace lumetra::layout
