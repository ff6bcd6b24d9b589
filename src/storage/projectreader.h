#pragma once

#include "common/numbers.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class frmmain;

// A project as its two workbooks hold it. Open reads all of it first and changes the open project only once
// every value has been read and checked.
struct StoredObject {
    QString Caption;
    vb::Single Height = 0;
    vb::Single Width = 0;
    vb::Long ForeColor = 0;
    vb::Single FontSize = 0;
    vb::Single Top = 0;
    vb::Single Left = 0;
};

struct StoredProject {
    vb::Integer count = 0;
    std::vector<StoredObject> objects;
    QStringList scripts;
};

struct ReadResult {
    std::optional<StoredProject> project;
    // Why the files are not a project, naming the file; empty when project is set.
    QString error;
};

// Reads the project workbook and its script workbook through the main window's storage procedures. A
// script workbook that does not exist reads as one without entries.
ReadResult readProject(frmmain& main, const QString& projectPath, const QString& scriptPath);
