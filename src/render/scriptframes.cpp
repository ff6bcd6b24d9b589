#include "render/scriptframes.h"

#include <algorithm>

namespace render {

ScriptFrames::ScriptFrames(const Project& project, const FrameStyle& style, int scale)
    : style_(style), scale_(scale), area_(FrameRenderer::designArea(project)) {
    // Every element as it stands, so that the copy plays the entries from the state on screen.
    ProjectContents contents;
    contents.count = Project::kCells;
    for (int i = 0; i < Project::kCells; ++i) {
        contents.cells.push_back({project.cell(i), project.rememberedColour(i)});
    }
    contents.entries = project.entries();
    copy_.open(project.projectPath(), project.scriptPath(), contents);
    for (int i = 0; i < Project::kCells; ++i) {
        copy_.setVisible(i, project.cell(i).visible);
        designColours_[static_cast<std::size_t>(i)] = project.cell(i).colour;
    }
}

QSize ScriptFrames::pictureSize() const {
    return FrameRenderer::pictureSize(area_, scale_);
}

QImage ScriptFrames::picture() {
    return renderer_.render(copy_, style_, area_, scale_);
}

int ScriptFrames::frameCount() const {
    return std::max(1, static_cast<int>(copy_.entries().size()));
}

void ScriptFrames::showEntry(int n) {
    if (n < 0 || n >= copy_.entries().size() || n == shownEntry_) {
        return;
    }
    if (n < shownEntry_) {
        for (int i = 0; i < Project::kCells; ++i) {
            copy_.setColour(i, designColours_[static_cast<std::size_t>(i)]);
        }
        shownEntry_ = -1;
    }
    for (int k = shownEntry_ + 1; k <= n; ++k) {
        copy_.showEntry(copy_.entries().at(k));
    }
    shownEntry_ = n;
}

QImage ScriptFrames::frame(int n) {
    showEntry(n);
    return picture();
}

} // namespace render
