#pragma once

#include <QString>

class Forms;

// Opens a project of the given display string the way New lays it out, without its workbook: the
// surface and the tool box at their places in a shown main window, one cell per character, ten to a
// row, and the project commands enabled.
void openTestProject(Forms& forms, const QString& text);
