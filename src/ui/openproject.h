#pragma once

#include <QString>
#include <QStringList>

class Forms;

// Opens the project whose project workbook is at path, as File > Open does once the file is chosen: both
// workbooks are read and checked first; a file that is not a project gives one message and leaves the open
// project as it was. True when the project was opened.
bool openProject(Forms& forms, const QString& path);

// The start of a run: "brightwave PATH" opens the project at PATH; with no argument nothing is opened.
void openFromArguments(Forms& forms, const QStringList& arguments);
