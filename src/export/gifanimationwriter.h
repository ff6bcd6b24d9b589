#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QSaveFile>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

struct GifFileType;

// Writes an animated GIF frame by frame: every frame shows for a tenth of a second and the animation loops
// forever. Each frame after the first carries only the rectangle that changed, with the unchanged pixels in it
// transparent, over the previous frame left in place. Every frame has a colour table of its own that holds its
// colours exactly when they fit. Anti-aliased text on a plain ground has about 250 shades per text colour, more
// than a GIF frame can hold: such a frame keeps its flat colours (the most frequent ones) exact and shows each
// edge shade by a near colour, chosen the same way every time; with Colours::ExactOnly it is refused instead.
//
// The file is written beside the target and takes its place only when finish() succeeds; cancel(), a failure
// or destruction before finish() leaves the target as it was and no partial file.
class GifAnimationWriter {
    Q_DECLARE_TR_FUNCTIONS(GifAnimationWriter)

public:
    enum class Colours { NearestBeyondLimit, ExactOnly };

    // The frame delay in the GIF's unit of 1/100 s.
    static constexpr int kDelay = 10;
    // The most colours one GIF frame's table holds.
    static constexpr int kMaxColours = 256;

    GifAnimationWriter();
    ~GifAnimationWriter();
    GifAnimationWriter(const GifAnimationWriter&) = delete;
    GifAnimationWriter& operator=(const GifAnimationWriter&) = delete;

    // Starts an animation of frames of the given size (in pixels, at most 65535 each way).
    bool open(const QString& path, const QSize& size, Colours colours = Colours::NearestBeyondLimit);
    // The frame must have the size given to open(); it is taken as opaque.
    bool addFrame(const QImage& frame);
    // Ends the file and puts it in the target's place. An animation needs at least one frame.
    bool finish();
    // Drops the animation written so far.
    void cancel();

    bool isOpen() const { return gif_ != nullptr; }
    QString errorString() const { return error_; }
    int frameCount() const { return frames_; }
    // Frames whose changed area held more colours than a frame's table, and the most colours any one held.
    int reducedFrameCount() const { return reducedFrames_; }
    int mostColoursInAFrame() const { return mostColours_; }

private:
    class ColourCounts;
    struct Area {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };

    static int writeBytes(GifFileType* gif, const std::uint8_t* bytes, int length);
    bool fail(const QString& why);
    bool failToWrite();
    bool failWithGifError(int code);
    void closeGif();
    Area changedArea(const QImage& frame) const;
    bool writeFrame(const QImage& frame, const Area& area);

    QString path_;
    QSize size_;
    Colours colours_ = Colours::NearestBeyondLimit;
    std::unique_ptr<QSaveFile> out_;
    GifFileType* gif_ = nullptr;
    bool writeFailed_ = false;
    QString writeError_;
    QImage previous_;
    std::unique_ptr<ColourCounts> counts_;
    std::vector<std::uint8_t> indices_;
    int frames_ = 0;
    int reducedFrames_ = 0;
    int mostColours_ = 0;
    QString error_;
};
