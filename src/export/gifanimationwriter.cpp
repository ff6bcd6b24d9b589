#include "export/gifanimationwriter.h"

#include "core/savefilecommit.h"

#include <QDir>

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

namespace {

constexpr int kMaxSide = std::numeric_limits<std::uint16_t>::max();

} // namespace

// A frame's colours (RGB, no alpha) with how often each occurs and the table index each is shown by. Open
// addressing over a power-of-two table, kept at most half full.
class GifAnimationWriter::ColourCounts {
public:
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;

    void clear() {
        if (keys_.size() != kStartSize) {
            keys_.assign(kStartSize, kEmpty);
            counts_.assign(kStartSize, 0);
            indices_.assign(kStartSize, 0);
        } else {
            std::fill(keys_.begin(), keys_.end(), kEmpty);
        }
        size_ = 0;
    }

    void add(std::uint32_t rgb, std::uint32_t times) {
        const std::size_t slot = find(rgb);
        if (keys_[slot] == kEmpty) {
            keys_[slot] = rgb;
            counts_[slot] = times;
            if (++size_ * 2 > keys_.size()) {
                grow();
            }
        } else {
            counts_[slot] += times;
        }
    }

    int size() const { return static_cast<int>(size_); }
    std::uint8_t index(std::uint32_t rgb) const { return indices_[find(rgb)]; }

    // Gives every colour its table index and returns the table's colours. When they all fit in `capacity`,
    // each has its own. Otherwise half the table goes to the most frequent colours (the flat fills, which then
    // stay exact), the rest to the colour farthest from all taken so far, again and again, so that no edge
    // shade is far from the one that shows it; each colour left out takes the nearest one taken. Ties go to
    // the more frequent colour, then to the lower RGB value, so the same frame always gives the same table.
    std::vector<std::uint32_t> assignIndices(int capacity) {
        std::vector<std::size_t> order;
        order.reserve(size_);
        for (std::size_t s = 0; s < keys_.size(); ++s) {
            if (keys_[s] != kEmpty) {
                order.push_back(s);
            }
        }
        std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
            return counts_[a] != counts_[b] ? counts_[a] > counts_[b] : keys_[a] < keys_[b];
        });
        const std::size_t limit = static_cast<std::size_t>(capacity);
        std::vector<std::uint32_t> table;
        table.reserve(std::min(order.size(), limit));
        const auto take = [&](std::size_t at) {
            indices_[order[at]] = static_cast<std::uint8_t>(table.size());
            table.push_back(keys_[order[at]]);
        };
        if (order.size() <= limit) {
            for (std::size_t i = 0; i < order.size(); ++i) {
                take(i);
            }
            return table;
        }
        const std::size_t frequent = limit / 2;
        for (std::size_t i = 0; i < frequent; ++i) {
            take(i);
        }
        // Each colour not yet taken, with the nearest taken one and how far it is (-1 once taken itself).
        struct Candidate {
            std::uint32_t rgb;
            std::size_t slot;
            std::uint8_t index;
            int distance;
        };
        std::vector<Candidate> rest;
        rest.reserve(order.size() - frequent);
        std::size_t farthest = 0;
        for (std::size_t i = frequent; i < order.size(); ++i) {
            const auto [index, distance] = nearest(table, keys_[order[i]]);
            rest.push_back({keys_[order[i]], order[i], index, distance});
            if (distance > rest[farthest].distance) {
                farthest = rest.size() - 1;
            }
        }
        while (table.size() < limit) {
            Candidate& chosen = rest[farthest];
            const auto index = static_cast<std::uint8_t>(table.size());
            indices_[chosen.slot] = index;
            table.push_back(chosen.rgb);
            chosen.distance = -1;
            int farthestDistance = -1;
            for (std::size_t i = 0; i < rest.size(); ++i) {
                Candidate& c = rest[i];
                if (c.distance < 0) {
                    continue;
                }
                const int distance = distanceBetween(c.rgb, table.back());
                if (distance < c.distance) {
                    c.distance = distance;
                    c.index = index;
                }
                if (c.distance > farthestDistance) {
                    farthestDistance = c.distance;
                    farthest = i;
                }
            }
        }
        for (const Candidate& c : rest) {
            if (c.distance >= 0) {
                indices_[c.slot] = c.index;
            }
        }
        return table;
    }

private:
    static constexpr std::size_t kStartSize = 1024;

    std::size_t find(std::uint32_t rgb) const {
        const std::size_t mask = keys_.size() - 1;
        std::size_t slot = (rgb * 2654435761u) >> 8 & mask;
        while (keys_[slot] != rgb && keys_[slot] != kEmpty) {
            slot = (slot + 1) & mask;
        }
        return slot;
    }

    void grow() {
        std::vector<std::uint32_t> keys(keys_.size() * 2, kEmpty);
        std::vector<std::uint32_t> counts(keys.size(), 0);
        keys.swap(keys_);
        counts.swap(counts_);
        indices_.assign(keys_.size(), 0);
        for (std::size_t s = 0; s < keys.size(); ++s) {
            if (keys[s] != kEmpty) {
                const std::size_t slot = find(keys[s]);
                keys_[slot] = keys[s];
                counts_[slot] = counts[s];
            }
        }
    }

    static int distanceBetween(std::uint32_t a, std::uint32_t b) {
        const auto channel = [](std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
        const int dr = channel(a, 16) - channel(b, 16);
        const int dg = channel(a, 8) - channel(b, 8);
        const int db = channel(a, 0) - channel(b, 0);
        return dr * dr + dg * dg + db * db;
    }

    // The index of the table colour nearest to rgb (the first of equals) and its squared distance.
    static std::pair<std::uint8_t, int> nearest(const std::vector<std::uint32_t>& table, std::uint32_t rgb) {
        int best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < table.size(); ++i) {
            const int distance = distanceBetween(table[i], rgb);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = static_cast<int>(i);
            }
        }
        return {static_cast<std::uint8_t>(best), bestDistance};
    }

    std::vector<std::uint32_t> keys_;
    std::vector<std::uint32_t> counts_;
    std::vector<std::uint8_t> indices_;
    std::size_t size_ = 0;
};

namespace {

int tableBits(int entries) {
    int bits = 1;
    while ((1 << bits) < entries) {
        ++bits;
    }
    return bits;
}

const std::uint32_t* row(const QImage& image, int y) {
    return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
}

} // namespace

GifAnimationWriter::GifAnimationWriter() : counts_(std::make_unique<ColourCounts>()) {}

GifAnimationWriter::~GifAnimationWriter() {
    cancel();
}

bool GifAnimationWriter::open(const QString& path, const QSize& size, Colours colours) {
    cancel();
    error_.clear();
    path_ = path;
    size_ = size;
    colours_ = colours;
    frames_ = 0;
    reducedFrames_ = 0;
    mostColours_ = 0;
    previous_ = QImage();
    if (size.width() < 1 || size.height() < 1 || size.width() > kMaxSide || size.height() > kMaxSide) {
        return fail(tr("a GIF picture is 1 to %1 pixels each way, not %2 x %3.")
                        .arg(kMaxSide)
                        .arg(size.width())
                        .arg(size.height()));
    }
    out_ = std::make_unique<QSaveFile>(path);
    if (!out_->open(QIODevice::WriteOnly)) {
        return fail(out_->errorString());
    }
    writeFailed_ = false;
    writeError_.clear();
    int code = E_GIF_SUCCEEDED;
    gif_ = EGifOpen(this, &GifAnimationWriter::writeBytes, &code);
    if (!gif_) {
        return failWithGifError(code);
    }
    EGifSetGifVersion(gif_, true);
    if (EGifPutScreenDesc(gif_, size.width(), size.height(), 8, 0, nullptr) == GIF_ERROR) {
        return failWithGifError(gif_->Error);
    }
    // The application extension that makes viewers repeat the animation; a count of 0 repeats it forever.
    static const char netscape[] = "NETSCAPE2.0";
    static const std::uint8_t loopForever[] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif_, 11, netscape) == GIF_ERROR ||
        EGifPutExtensionBlock(gif_, sizeof loopForever, loopForever) == GIF_ERROR ||
        EGifPutExtensionTrailer(gif_) == GIF_ERROR) {
        return failWithGifError(gif_->Error);
    }
    return true;
}

bool GifAnimationWriter::addFrame(const QImage& frame) {
    if (!gif_) {
        if (error_.isEmpty()) {
            error_ = tr("No animation is open.");
        }
        return false;
    }
    if (frame.size() != size_) {
        return fail(tr("frame %1 is %2 x %3 pixels; the animation's frames are %4 x %5.")
                        .arg(frames_ + 1)
                        .arg(frame.width())
                        .arg(frame.height())
                        .arg(size_.width())
                        .arg(size_.height()));
    }
    QImage opaque = frame.format() == QImage::Format_RGB32 ? frame : frame.convertToFormat(QImage::Format_RGB32);
    if (!writeFrame(opaque, changedArea(opaque))) {
        return false;
    }
    previous_ = std::move(opaque);
    ++frames_;
    return true;
}

bool GifAnimationWriter::finish() {
    if (!gif_) {
        if (error_.isEmpty()) {
            error_ = tr("No animation is open.");
        }
        return false;
    }
    if (frames_ == 0) {
        return fail(tr("an animation needs at least one frame."));
    }
    int code = E_GIF_SUCCEEDED;
    const int closed = EGifCloseFile(gif_, &code);
    gif_ = nullptr;
    // Closing writes the trailer without checking the write.
    if (writeFailed_) {
        return failToWrite();
    }
    if (closed == GIF_ERROR) {
        return failWithGifError(code);
    }
    QString why;
    if (!savefile::commit(*out_, why)) {
        return fail(why);
    }
    out_.reset();
    previous_ = QImage();
    return true;
}

void GifAnimationWriter::cancel() {
    closeGif();
    if (out_) {
        out_->cancelWriting();
        out_.reset(); // a save file dropped before commit removes what it wrote
    }
    previous_ = QImage();
}

int GifAnimationWriter::writeBytes(GifFileType* gif, const std::uint8_t* bytes, int length) {
    auto* self = static_cast<GifAnimationWriter*>(gif->UserData);
    if (self->writeFailed_ || !self->out_) {
        return 0;
    }
    errno = 0;
    if (self->out_->write(reinterpret_cast<const char*>(bytes), length) != static_cast<qint64>(length)) {
        self->writeFailed_ = true;
        self->writeError_ = savefile::writeFailure(*self->out_);
        return 0;
    }
    return length;
}

bool GifAnimationWriter::fail(const QString& why) {
    cancel();
    error_ = tr("The animation \"%1\" could not be written: %2").arg(QDir::toNativeSeparators(path_), why);
    return false;
}

bool GifAnimationWriter::failToWrite() {
    return fail(writeError_.isEmpty() ? out_->errorString() : writeError_);
}

bool GifAnimationWriter::failWithGifError(int code) {
    if (writeFailed_ && out_) {
        return failToWrite();
    }
    const char* text = GifErrorString(code);
    return fail(text ? QString::fromLatin1(text) : tr("the GIF encoder failed (error %1).").arg(code));
}

void GifAnimationWriter::closeGif() {
    if (gif_) {
        writeFailed_ = true; // the trailer of a dropped file goes nowhere
        EGifCloseFile(gif_, nullptr);
        gif_ = nullptr;
    }
}

// The smallest rectangle that holds every pixel that differs from the previous frame; the whole frame for the
// first; one pixel when nothing changed, since every frame must show for its tenth of a second.
GifAnimationWriter::Area GifAnimationWriter::changedArea(const QImage& frame) const {
    const int width = frame.width();
    const int height = frame.height();
    if (previous_.isNull()) {
        return {0, 0, width, height};
    }
    const auto rgb = [](std::uint32_t pixel) { return pixel & 0xFFFFFFu; };
    const auto rowDiffers = [&](int y) {
        const std::uint32_t* a = row(frame, y);
        const std::uint32_t* b = row(previous_, y);
        if (std::memcmp(a, b, static_cast<std::size_t>(width) * sizeof(std::uint32_t)) == 0) {
            return false;
        }
        for (int x = 0; x < width; ++x) {
            if (rgb(a[x]) != rgb(b[x])) {
                return true;
            }
        }
        return false;
    };
    int top = 0;
    while (top < height && !rowDiffers(top)) {
        ++top;
    }
    if (top == height) {
        return {0, 0, 1, 1};
    }
    int bottom = height - 1;
    while (bottom > top && !rowDiffers(bottom)) {
        --bottom;
    }
    int left = width;
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const std::uint32_t* a = row(frame, y);
        const std::uint32_t* b = row(previous_, y);
        for (int x = 0; x < left; ++x) {
            if (rgb(a[x]) != rgb(b[x])) {
                left = x;
                break;
            }
        }
        for (int x = width - 1; x > right; --x) {
            if (rgb(a[x]) != rgb(b[x])) {
                right = x;
                break;
            }
        }
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

bool GifAnimationWriter::writeFrame(const QImage& frame, const Area& area) {
    const bool hasPrevious = !previous_.isNull();
    ColourCounts& counts = *counts_;
    counts.clear();
    bool anyUnchanged = false;
    // Counting runs of one colour at once keeps flat areas cheap.
    for (int y = area.top; y < area.top + area.height; ++y) {
        const std::uint32_t* now = row(frame, y) + area.left;
        const std::uint32_t* before = hasPrevious ? row(previous_, y) + area.left : nullptr;
        std::uint32_t runColour = ColourCounts::kEmpty;
        std::uint32_t runLength = 0;
        for (int x = 0; x < area.width; ++x) {
            const std::uint32_t colour = now[x] & 0xFFFFFFu;
            if (before && colour == (before[x] & 0xFFFFFFu)) {
                anyUnchanged = true;
                continue;
            }
            if (colour == runColour) {
                ++runLength;
                continue;
            }
            if (runLength > 0) {
                counts.add(runColour, runLength);
            }
            runColour = colour;
            runLength = 1;
        }
        if (runLength > 0) {
            counts.add(runColour, runLength);
        }
    }

    const int colourCount = counts.size();
    const int capacity = anyUnchanged ? kMaxColours - 1 : kMaxColours;
    mostColours_ = std::max(mostColours_, colourCount);
    if (colourCount > capacity) {
        if (colours_ == Colours::ExactOnly) {
            return fail(tr("frame %1 has %2 colours; a GIF frame holds at most %3.")
                            .arg(frames_ + 1)
                            .arg(colourCount)
                            .arg(capacity));
        }
        ++reducedFrames_;
    }
    const std::vector<std::uint32_t> table = counts.assignIndices(capacity);
    const int transparent = anyUnchanged ? static_cast<int>(table.size()) : NO_TRANSPARENT_COLOR;
    const int bits = tableBits(static_cast<int>(table.size()) + (anyUnchanged ? 1 : 0));
    std::array<GifColorType, kMaxColours> colours{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        colours[i] = GifColorType{static_cast<GifByteType>(table[i] >> 16), static_cast<GifByteType>(table[i] >> 8),
                                  static_cast<GifByteType>(table[i])};
    }
    ColorMapObject map{1 << bits, bits, false, colours.data()};

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = kDelay;
    control.TransparentColor = transparent;
    GifByteType extension[4];
    const auto extensionLength = static_cast<int>(EGifGCBToExtension(&control, extension));
    if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, extensionLength, extension) == GIF_ERROR ||
        EGifPutImageDesc(gif_, area.left, area.top, area.width, area.height, false, &map) == GIF_ERROR) {
        return failWithGifError(gif_->Error);
    }

    indices_.resize(static_cast<std::size_t>(area.width));
    for (int y = area.top; y < area.top + area.height; ++y) {
        const std::uint32_t* now = row(frame, y) + area.left;
        const std::uint32_t* before = hasPrevious ? row(previous_, y) + area.left : nullptr;
        std::uint32_t lastColour = ColourCounts::kEmpty;
        std::uint8_t lastIndex = 0;
        for (int x = 0; x < area.width; ++x) {
            const std::uint32_t colour = now[x] & 0xFFFFFFu;
            if (before && colour == (before[x] & 0xFFFFFFu)) {
                indices_[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(transparent);
                continue;
            }
            if (colour != lastColour) {
                lastColour = colour;
                lastIndex = counts.index(colour);
            }
            indices_[static_cast<std::size_t>(x)] = lastIndex;
        }
        if (EGifPutLine(gif_, indices_.data(), area.width) == GIF_ERROR) {
            return failWithGifError(gif_->Error);
        }
    }
    return true;
}
