#pragma once

// A page's scrolling body whose column keeps to the left up to its maximum width, the rest of the
// row staying empty. The area itself takes no focus: Tab goes from control to control and the
// area scrolls to whichever has it.

class QScrollArea;
class QWidget;

QScrollArea *leftAlignedScroll(QWidget *column);
