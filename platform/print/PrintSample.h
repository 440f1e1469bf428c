#pragma once
class PrintControl;

// A small document of the print layer's own, drawn with the operations the
// reports use: running header, title band, text, a table running over pages,
// shapes, a picture and page numbers. Used to try the preview and printing.
class PrintSample {
public:
    static void draw(PrintControl& control, int rows = 90);
};
