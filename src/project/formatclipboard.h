#pragma once

#include <QObject>
#include <cstdint>

class CellSelection;

// What Copy Format takes from the properties panel: whole-number height, width and font size, and the colour.
struct CellFormat {
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t colour = 0;
    std::int32_t fontSize = 0;
};

// Copy Format and Paste Format: one press holds a format, the next gives it to the selected cell. The held
// format outlives the project, so it can be pasted into the next one.
class FormatClipboard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool isHolding() const { return holding_; }
    const CellFormat& held() const { return held_; }

    void copy(const CellFormat& format);
    // The held size and font size go to the selected cell while it is being edited (each as far as the cell
    // takes it); the colour goes to the last selected cell in any case. Nothing is held afterwards.
    void paste(const CellSelection& selection);

signals:
    void holdingChanged(bool holding);

private:
    bool holding_ = false;
    CellFormat held_;
};
