#pragma once

#include "core/numbers.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class frmmain;

// A project as its two workbooks hold it. Open reads all of it first and changes the open project only once
// every value has been read and checked.
struct StoredObject {
    QString Caption;
    float Height = 0;
    float Width = 0;
    std::int32_t ForeColor = 0;
    float FontSize = 0;
    float Top = 0;
    float Left = 0;
};

struct StoredProject {
    std::int16_t count = 0;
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
