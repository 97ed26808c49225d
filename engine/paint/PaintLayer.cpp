/*
 * Stores one byte grid per channel, with a running count of the cells at or above that channel's
 * threshold. Create checks the settings before the private constructor builds the grids;
 * afterwards brush strokes, fills and restores write cells, and each brings setCount and revision
 * up to date, so Share needs only one division. Snapshot and Restore agree on one byte layout, and
 * the stored state is a snapshot kept in memory.
 */
#include "engine/paint/PaintLayer.h"

#include "engine/paint/ChannelCounter.h"
#include "engine/paint/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

    constexpr char kSnapshotMagic[4] = { 'P', 'N', 'T', '1' };

    uint8_t ToByte(float value)
    {
        // Written as a negated test so that NaN also ends up as 0 and does not reach lround.
        if (!(value > 0.0f))
            return 0;
        if (value >= 1.0f)
            return 255;
        // Rounds halves up: 0.5 gives 127.5 and so 128.
        return static_cast<uint8_t>(std::lround(value * 255.0f));
    }

    // Cells along one side: an exact product (2.5 units at 4 per unit) is not rounded up by float noise.
    int CellsAlong(float size, float cellsPerUnit)
    {
        const double cells = static_cast<double>(size) * static_cast<double>(cellsPerUnit);
        const double nearest = std::round(cells);
        // A partly covered cell counts as a whole one: 2.6 units at 4 per unit is 10.4 and gives
        // 11 cells.
        const double count = std::fabs(cells - nearest) < 1e-4 ? nearest : std::ceil(cells);
        return static_cast<int>(std::max(1.0, count));
    }

    uint8_t* PutU32(uint8_t* out, uint32_t v)
    {
        // Shifting fixes the byte order whatever the machine: 300 is written as 44, 1, 0, 0. The
        // returned pointer is just past the four bytes.
        for (int shift = 0; shift < 32; shift += 8)
            *out++ = static_cast<uint8_t>(v >> shift);
        return out;
    }

    uint32_t GetU32(const uint8_t* in)
    {
        // Each byte is widened to unsigned first; as a promoted int, a high byte of 128 or more
        // would be shifted into the sign bit.
        return static_cast<uint32_t>(in[0]) | static_cast<uint32_t>(in[1]) << 8 | static_cast<uint32_t>(in[2]) << 16
            | static_cast<uint32_t>(in[3]) << 24;
    }

} // namespace

Result<std::unique_ptr<PaintLayer>> PaintLayer::Create(PaintLayerSettings settings)
{
    using R = Result<std::unique_ptr<PaintLayer>>;
    const auto isPositive = [](float v) { return std::isfinite(v) && v > 0.0f; };
    if (!isPositive(settings.sizeX) || !isPositive(settings.sizeZ))
        return R::Error("paint layer: the size must be positive and finite");
    if (!isPositive(settings.cellsPerUnit))
        return R::Error("paint layer: cellsPerUnit must be positive and finite");
    if (!std::isfinite(settings.originX) || !std::isfinite(settings.originZ) || !std::isfinite(settings.height))
        return R::Error("paint layer: the origin and height must be finite");
    // A coarse test on the unrounded area, in double; the exact limit is applied below to the
    // rounded counts.
    const double cells = static_cast<double>(settings.sizeX) * settings.sizeZ * settings.cellsPerUnit * settings.cellsPerUnit;
    if (cells > 2.0 * kMaxCells)
        return R::Error("paint layer: more than " + std::to_string(kMaxCells) + " cells");
    const int w = CellsAlong(settings.sizeX, settings.cellsPerUnit);
    const int d = CellsAlong(settings.sizeZ, settings.cellsPerUnit);
    // Multiplied in 64 bits because the product may not fit an int. Once it passes, CellCount can
    // multiply plain ints.
    if (static_cast<int64_t>(w) * d > kMaxCells)
        return R::Error("paint layer: more than " + std::to_string(kMaxCells) + " cells");
    if (settings.channels.empty() || settings.channels.size() > kMaxChannels)
        return R::Error("paint layer: needs 1 to " + std::to_string(kMaxChannels) + " channels");
    for (size_t i = 0; i < settings.channels.size(); ++i) {
        const std::string& name = settings.channels[i].name;
        // Snapshot writes the name's length in a single byte, hence 255.
        if (name.empty() || name.size() > 255)
            return R::Error("paint layer: channel " + std::to_string(i) + " needs a name of 1 to 255 characters");
        // Find returns the first match, so a second channel of the same name could not be reached.
        for (size_t k = 0; k < i; ++k) {
            if (settings.channels[k].name == name)
                return R::Error("paint layer: channel '" + name + "' is named twice");
        }
    }
    return R::Ok(std::unique_ptr<PaintLayer>(new PaintLayer(std::move(settings), w, d)));
}

PaintLayer::PaintLayer(PaintLayerSettings chosen, int w, int d)
    : settings(std::move(chosen))
    , width(w)
    , depth(d)
{
    for (const PaintChannelSettings& c : settings.channels) {
        Channel channel;
        channel.name = c.name;
        channel.initial = ToByte(c.initialValue);
        // A threshold that rounds to 0 is raised to 1; otherwise cleared cells would count as set.
        channel.threshold = std::max<uint8_t>(1, ToByte(c.threshold));
        channel.cells.assign(static_cast<size_t>(width) * depth, 0);
        channels.push_back(std::move(channel));
    }
    // The cells hold zeros until here; Reset writes the initial values and makes setCount agree
    // with them.
    Reset();
}

PaintLayer::~PaintLayer()
{
    // Counters and painters hold plain pointers to this layer, so both are detached here: a
    // counter then reads 0, and a painter's Step no longer visits the layer.
    for (ChannelCounter* counter : counters)
        counter->layer = nullptr;
    for (Painter* painter : painters)
        std::erase(painter->targets, this);
}

std::vector<std::string> PaintLayer::ChannelNames() const
{
    std::vector<std::string> names;
    for (const Channel& c : channels)
        names.push_back(c.name);
    return names;
}

int PaintLayer::ApplyBrush(const PaintBrush& brush)
{
    Channel* channel = Find(brush.channel);
    const Vec3 c = brush.center;
    if (channel == nullptr || !std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z)
        || !(brush.radius > 0.0f) || !std::isfinite(brush.radius))
        return 0;
    const float dy = c.y - settings.height;
    // Pythagoras gives the radius of the circle cut from the plane: a sphere of radius 5 whose
    // centre is 3 above it reaches 4, since 25 - 9 = 16. A negative result means the sphere misses
    // the plane.
    const float reach2 = brush.radius * brush.radius - dy * dy;
    if (reach2 < 0.0f)
        return 0;
    const float reach = std::sqrt(reach2);
    const float cpu = settings.cellsPerUnit;
    // Cells whose centre may lie within reach along each axis; centres sit at (index + 0.5) / cpu from the origin.
    // Clamped while still floats: a brush far off the layer must not overflow the conversion.
    const auto first = [](float v, int count) { return static_cast<int>(std::clamp(std::ceil(v), 0.0f, static_cast<float>(count))); };
    // The clamps allow one step outside the grid so that a miss gives an empty range: beyond the
    // far edge the first index is count, and before the near edge the last is -1.
    const auto last = [](float v, int count) { return static_cast<int>(std::clamp(std::floor(v), -1.0f, static_cast<float>(count - 1))); };
    // With origin 0, 4 cells per unit, centre 2 and reach 1, the limits 3.5 and 11.5 become cells
    // 4 to 11, whose centres run from 1.125 to 2.875.
    const int i0 = first((c.x - reach - settings.originX) * cpu - 0.5f, width);
    const int i1 = last((c.x + reach - settings.originX) * cpu - 0.5f, width);
    const int j0 = first((c.z - reach - settings.originZ) * cpu - 0.5f, depth);
    const int j1 = last((c.z + reach - settings.originZ) * cpu - 0.5f, depth);
    const uint8_t value = brush.op == PaintOp::Clear ? 0 : ToByte(brush.value);
    const uint8_t threshold = channel->threshold;
    int changed = 0;
    for (int j = j0; j <= j1; ++j) {
        const float dz = settings.originZ + (static_cast<float>(j) + 0.5f) / cpu - c.z;
        uint8_t* row = channel->cells.data() + static_cast<size_t>(j) * width;
        for (int i = i0; i <= i1; ++i) {
            const float dx = settings.originX + (static_cast<float>(i) + 0.5f) / cpu - c.x;
            // The index ranges describe a square, so its corners are tested against the circle
            // here. Cells that already hold the value are skipped and do not count as changed.
            if (dx * dx + dz * dz > reach2 || row[i] == value)
                continue;
            // Adds the new state and takes away the old, so only crossing the threshold moves the
            // count: with threshold 128, 200 to 0 gives -1 and 0 to 100 gives 0.
            channel->setCount += (value >= threshold ? 1 : 0) - (row[i] >= threshold ? 1 : 0);
            row[i] = value;
            ++changed;
        }
    }
    if (changed > 0)
        ++revision;
    return changed;
}

bool PaintLayer::Fill(std::string_view name, float value)
{
    Channel* channel = Find(name);
    if (channel == nullptr)
        return false;
    FillChannel(*channel, ToByte(value));
    return true;
}

void PaintLayer::Reset()
{
    for (Channel& c : channels)
        FillChannel(c, c.initial);
}

void PaintLayer::FillChannel(Channel& channel, uint8_t value)
{
    std::fill(channel.cells.begin(), channel.cells.end(), value);
    // All cells are now equal, so either every one is set or none is.
    channel.setCount = value >= channel.threshold ? CellCount() : 0;
    // Raised even when the cells already held this value; Reset therefore raises it once per
    // channel.
    ++revision;
}

float PaintLayer::Share(std::string_view name) const
{
    const Channel* channel = Find(name);
    if (channel == nullptr)
        return 0.0f;
    // CellsAlong gives at least 1 per side, so the divisor is not 0.
    return static_cast<float>(channel->setCount) / static_cast<float>(CellCount());
}

int PaintLayer::SetCellCount(std::string_view name) const
{
    const Channel* channel = Find(name);
    return channel != nullptr ? channel->setCount : 0;
}

std::span<const uint8_t> PaintLayer::Cells(std::string_view name) const
{
    const Channel* channel = Find(name);
    if (channel == nullptr)
        return {};
    // The span looks into the layer's own storage: later writes show through it, and it must not
    // outlive the layer.
    return channel->cells;
}

float PaintLayer::CellValue(std::string_view name, int i, int j) const
{
    const Channel* channel = Find(name);
    if (channel == nullptr || i < 0 || j < 0 || i >= width || j >= depth)
        return 0.0f;
    return static_cast<float>(channel->cells[static_cast<size_t>(j) * width + i]) / 255.0f;
}

std::vector<uint8_t> PaintLayer::Snapshot() const
{
    const size_t cellCount = static_cast<size_t>(CellCount());
    // The fixed header takes 4 + 8 + 1 = 13 bytes. A 10 by 10 grid with channels "alpha" and
    // "blue" adds 106 and 105, making 224.
    size_t size = sizeof(kSnapshotMagic) + 8 + 1;
    for (const Channel& c : channels)
        size += 1 + c.name.size() + cellCount;
    // Sized once and written in place: one allocation, and no growth for the optimiser to second-guess.
    std::vector<uint8_t> out(size);
    uint8_t* at = out.data();
    std::memcpy(at, kSnapshotMagic, sizeof(kSnapshotMagic));
    at += sizeof(kSnapshotMagic);
    at = PutU32(at, static_cast<uint32_t>(width));
    at = PutU32(at, static_cast<uint32_t>(depth));
    *at++ = static_cast<uint8_t>(channels.size());
    for (const Channel& c : channels) {
        *at++ = static_cast<uint8_t>(c.name.size());
        std::memcpy(at, c.name.data(), c.name.size());
        at += c.name.size();
    }
    // Cells follow all the names, which lets Restore check the whole layout before it overwrites
    // anything.
    for (const Channel& c : channels) {
        std::memcpy(at, c.cells.data(), cellCount);
        at += cellCount;
    }
    return out;
}

Status PaintLayer::Restore(std::span<const uint8_t> snapshot)
{
    const size_t cellCount = static_cast<size_t>(CellCount());
    size_t at = 0;
    auto remaining = [&] { return snapshot.size() - at; };
    // The 13 bytes cover the magic, both sizes and the channel count, so the reads up to the names
    // stay in bounds.
    if (snapshot.size() < 13 || std::memcmp(snapshot.data(), kSnapshotMagic, 4) != 0)
        return Status::Error("paint snapshot: not a paint layer snapshot");
    at = 4;
    if (GetU32(snapshot.data() + at) != static_cast<uint32_t>(width) || GetU32(snapshot.data() + at + 4) != static_cast<uint32_t>(depth))
        return Status::Error("paint snapshot: taken from a grid of another size");
    at += 8;
    if (snapshot[at] != channels.size())
        return Status::Error("paint snapshot: taken from a layer with other channels");
    ++at;
    for (const Channel& c : channels) {
        // The length test must come first, as it keeps the two reads after it inside the snapshot.
        // Names have to match in order too.
        if (remaining() < 1 + c.name.size() || snapshot[at] != c.name.size()
            || std::memcmp(snapshot.data() + at + 1, c.name.data(), c.name.size()) != 0)
            return Status::Error("paint snapshot: taken from a layer with other channels");
        at += 1 + c.name.size();
    }
    // An exact match is required, so the copies below end at the snapshot's last byte.
    if (remaining() != cellCount * channels.size())
        return Status::Error("paint snapshot: cut short or too long");
    for (Channel& c : channels) {
        std::copy_n(snapshot.data() + at, cellCount, c.cells.begin());
        at += cellCount;
        // Thresholds are not in the snapshot, so the count is taken afresh with this layer's own.
        c.setCount = static_cast<int>(std::count_if(c.cells.begin(), c.cells.end(), [&](uint8_t v) { return v >= c.threshold; }));
    }
    ++revision;
    return Status::Ok();
}

void PaintLayer::StoreState()
{
    // Replaces any earlier stored state. Height is not part of it, so a later return leaves the
    // plane where it is.
    storedState = Snapshot();
    hasStoredState = true;
}

bool PaintLayer::RestoreState()
{
    if (!hasStoredState)
        return false;
    return Restore(storedState).IsOk();
}

// A linear scan over at most kMaxChannels entries. The pointer stays good because channels does
// not grow after construction.
PaintLayer::Channel* PaintLayer::Find(std::string_view name)
{
    for (Channel& c : channels) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

const PaintLayer::Channel* PaintLayer::Find(std::string_view name) const
{
    for (const Channel& c : channels) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

} // namespace engine
