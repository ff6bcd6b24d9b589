#pragma once

#include "core/twips.h"
#include "project/project.h"

#include <QRandomGenerator>

// The benchmarks' cells: as the wizard lays them out, ten to a row, each lit in its own colour.
inline ProjectContents benchCells(int count) {
    ProjectContents contents;
    contents.count = count;
    for (int i = 0; i < count; ++i) {
        StoredCell stored;
        stored.cell.caption = QString(QChar(u'A' + i % 26));
        stored.cell.left = static_cast<float>(375 * (i % 10));
        stored.cell.top = static_cast<float>(1215 * (i / 10));
        stored.cell.colour = units::rgb(255, (i * 37) % 256, (i * 91) % 256);
        stored.rememberedColour = stored.cell.colour;
        contents.cells.push_back(stored);
    }
    return contents;
}

// The player benchmarks' project: 100 such cells and 50 entries lighting about half of them each.
inline void openPlayerProject(Project& project) {
    constexpr int kCells = 100;
    QRandomGenerator random(21);
    ProjectContents contents = benchCells(kCells);
    for (int e = 0; e < 50; ++e) {
        QString entry;
        for (int i = 0; i < kCells; ++i) {
            entry += random.bounded(2) ? u'1' : u'0';
        }
        contents.entries << entry;
    }
    project.open(QStringLiteral("bench.led"), QStringLiteral("bench.crp"), contents);
}
