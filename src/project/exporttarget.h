#pragma once

#include "project/project.h"

#include <QString>

// Whether an export (a picture, an animation) may be written at target: not over the project's own files, whatever
// name leads there (a link, a hard link, "./"). "" when it may, else the message for the user, naming both files.
QString exportTargetRefusal(const Project& project, const QString& target);
