#include "core/introduction/ParticleDemo.h"

#include "core/model/ContactBits.h"
#include "core/model/LineOfCentres.h"
#include "core/model/SharedRandom.h"
#include "core/shell/FileCheck.h"
#include "core/shell/FilePath.h"
#include "core/shell/Numeric.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace {

const Color White = RGB(255, 255, 255);
// The container drawn when there is no picture to show it.
const Color PlainWalls = RGB(128, 128, 128);

constexpr double TwoPi = 2 * 3.14159265358979;
// A molecule keeps a pixel's width (at 15 twips to the pixel) clear of every wall line, so
// that its XOR figure never dents a line drawn in white.
constexpr float Clearance = 15;

uint32_t le32(const QByteArray& b, int at)
{
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16
           | uint32_t(uint8_t(b[at + 3])) << 24;
}

// What a bitmap's header declares, read without the picture reader: that reader gives no size
// at all for a picture beyond its own limit (16384 × 16384 pixels), and decodes one whose pixel
// rows end before the header says they do, with the missing rows made up.
struct BitmapHeader {
    QSize size;
    bool cutShort = false;
};

BitmapHeader ReadBitmapHeader(const QString& path)
{
    BitmapHeader header;
    QFile f(path);
    if (!FileCheck::Open(f, path))
        return header;
    const qint64 size = f.size();
    const QByteArray head = f.read(54);
    if (head.size() < 54 || !head.startsWith("BM"))
        return header;
    const uint32_t fileSize = le32(head, 2);
    const uint32_t offset = le32(head, 10);
    const int32_t width = int32_t(le32(head, 18));
    const int32_t height = int32_t(le32(head, 22));
    const uint16_t bits = uint16_t(uint8_t(head[28]) | uint8_t(head[29]) << 8);
    const uint32_t compression = le32(head, 30);
    if (width > 0 && height != 0 && height != INT32_MIN)
        header.size = QSize(width, std::abs(height));
    if (fileSize != 0 && fileSize > uint64_t(size)) {
        header.cutShort = true;
    } else if (compression == 0 && width > 0 && bits != 0) {
        const uint64_t stride = (uint64_t(width) * bits + 31) / 32 * 4;
        const uint64_t rows = uint64_t(std::abs(int64_t(height)));
        header.cutShort = uint64_t(offset) + stride * rows > uint64_t(size);
    }
    return header;
}

// Keeps a value within [lo, hi]; a region narrower than nothing leaves its middle.
float Within(float v, float lo, float hi)
{
    if (lo > hi)
        return float((double(lo) + hi) / 2);
    return std::clamp(v, lo, hi);
}

} // namespace

ParticleDemo::ParticleDemo() = default;

Particle* ParticleDemo::Molecules(int Index)
{
    if (Index < 1 || Index > m_NoOfMolecules)
        return nullptr;
    return &m_Molecules[size_t(Index - 1)];
}

bool ParticleDemo::Setup(int16_t page, DrawingSurface* canvas, const QString& programFolder,
                         const ParticleDemoSetUp& setUp)
{
    if (!canvas || (page != 6 && page != 8))
        return false;
    m_running = false;
    m_page = page;
    m_Canvas = canvas;
    // The liquid fills the container less high than the gas, and its molecules are larger.
    const bool liquid = page == 6;
    m_TopMargin = liquid ? 2600 : 2100;
    m_ContactDistance = liquid ? 150 : 50;
    // Liquid molecules touch when they meet; the gas's are drawn a little larger than half the
    // contact distance, so that they stay visible as more than dots.
    m_radius = liquid ? 75 : 30;
    // A gas's molecules fly faster than a liquid's; both mix within a few seconds of ticks.
    m_MeanSpeed = liquid ? 14 : 22;
    m_liquidSurface = liquid && setUp.LiquidSurface;

    const int rows = setUp.MoleculeRows;
    const int columns = setUp.MoleculeColumns;
    const int count = rows < 1 || columns < 1 ? 0 : std::min(rows * columns, MaxMolecules);
    m_NoOfMolecules = int16_t(count);
    const Color first = setUp.FirstColor;
    const Color second = setUp.SecondColor;
    const float reach = m_radius + Clearance;
    for (int r = 1; r <= rows && count > 0; ++r) {
        for (int c = 1; c <= columns; ++c) {
            const int k = (r - 1) * columns + c;
            if (k > count)
                break;
            Particle& p = m_Molecules[size_t(k - 1)];
            p = Particle();
            p.setCanvas(canvas);
            p.setRadius(m_radius);
            p.setFillStyle(0);
            int16_t side = 0;
            const float x = LatticeX(r, c, columns, reach, side);
            // Rows run across the container, one below the other from the top margin.
            const float y = float(m_TopMargin + (r - 0.5) * (Bottom - m_TopMargin) / rows);
            p.setXcoord(x);
            p.setYcoord(y);
            p.setXCenter(x);
            p.setYCenter(y);
            p.setVx(0);
            p.setVy(0);
            p.setCollisionInProgress(0);
            p.setColor(side == 0 ? first : second);
            m_Side[size_t(k - 1)] = side;
        }
    }

    LoadPicture(programFolder, setUp.Picture);
    // 2240 is 4480 / 2 in whole twips.
    m_Markers = {LeftWall, Partition, Partition, RightWall};
    m_MarkersOn = true;
    Redraw();
    return true;
}

float ParticleDemo::LatticeX(int row, int column, int columns, float reach, int16_t& side)
{
    // Each kind has its half of the container, with room for half the columns, a middle
    // column of an odd count taking turns row by row; the partition falls between two columns.
    const int perHalf = (columns + 1) / 2, outer = columns / 2;
    const double slot = (double(Partition) - LeftWall) / perHalf;
    double x;
    if (column <= outer) {
        side = 0;
        x = LeftWall + (column - 0.5) * slot;
    } else if (column > columns - outer) {
        side = 1;
        x = RightWall - (columns - column + 0.5) * slot;
    } else {
        side = int16_t((row - 1) % 2);
        x = side == 0 ? LeftWall + (perHalf - 0.5) * slot : RightWall - (perHalf - 0.5) * slot;
    }
    // However many columns, none stands on or across the partition or a wall.
    const double low = side == 0 ? LeftWall + reach : Partition + reach;
    const double high = side == 0 ? Partition - reach : RightWall - reach;
    return float(low > high ? (low + high) / 2 : std::clamp(x, low, high));
}

void ParticleDemo::LoadPicture(const QString& folder, const QString& fileName)
{
    m_hasPicture = false;
    m_pictureProblem.clear();
    if (fileName.isEmpty()) {
        // A page without a picture of its own has the plain container, and nothing is missing.
        m_picturePath.clear();
        m_Canvas->setPicture(QImage());
        return;
    }
    m_picturePath = JoinPath(folder, fileName);
    QString why;
    const QFileInfo info(m_picturePath);
    QImage picture;
    QFile file;
    if (const QString problem = FileCheck::ProblemOf(m_picturePath); !problem.isEmpty()) {
        why = problem;
    } else if (info.size() == 0) {
        why = tr("the file is empty");
    } else if (const BitmapHeader bitmap = ReadBitmapHeader(m_picturePath); bitmap.cutShort) {
        why = tr("the file is cut short");
    } else if (FileCheck::Open(file, m_picturePath, &why)) {
        QImageReader reader(&file);
        const QSize declared = reader.size().isValid() ? reader.size() : bitmap.size;
        if (declared.width() > MaxPictureSide || declared.height() > MaxPictureSide) {
            why = tr("it is %1×%2 pixels, larger than the %3×%3 the program shows")
                      .arg(declared.width())
                      .arg(declared.height())
                      .arg(MaxPictureSide);
        } else if (picture = reader.read(); picture.isNull()) {
            switch (reader.error()) {
            case QImageReader::UnsupportedFormatError: why = tr("it is not a picture the program can read"); break;
            case QImageReader::InvalidDataError: why = tr("its picture data is damaged"); break;
            default: why = tr("the file cannot be read"); break;
            }
        }
    }
    if (picture.isNull()) {
        m_pictureProblem = tr("The picture \"%1\" cannot be shown: %2. "
                              "The demonstration runs on a plain background.")
                               .arg(QDir::toNativeSeparators(m_picturePath), why);
        m_Canvas->setPicture(QImage());
        return;
    }
    m_pictureProblem.clear();
    m_hasPicture = true;
    m_Canvas->setPicture(picture);
}

void ParticleDemo::DrawBackground()
{
    DrawingSurface& s = *m_Canvas;
    s.setDrawMode(DrawModeCopy);
    s.setDrawWidth(1);
    if (!m_hasPicture) {
        s.Line(LeftWall, m_TopMargin, LeftWall, Bottom, PlainWalls);
        s.Line(LeftWall, Bottom, RightWall, Bottom, PlainWalls);
        s.Line(RightWall, Bottom, RightWall, m_TopMargin, PlainWalls);
        if (m_page == 8)
            s.Line(LeftWall, m_TopMargin, RightWall, m_TopMargin, PlainWalls);
    }
    // The lines are copied, not XOR-ed: the two markers on the partition would cancel out.
    if (m_MarkersOn)
        for (float x : m_Markers)
            s.Line(x, m_TopMargin, x, Bottom, White);
    if (m_liquidSurface)
        s.Line(LeftWall, m_TopMargin, RightWall, m_TopMargin, White);
    s.setDrawMode(DrawModeXor);
}

void ParticleDemo::Redraw()
{
    if (!m_Canvas)
        return;
    m_Canvas->setDrawMode(DrawModeCopy);
    m_Canvas->Cls();
    DrawBackground();
    for (int k = 1; k <= m_NoOfMolecules; ++k)
        m_Molecules[size_t(k - 1)].DrawYourself(false);
}

void ParticleDemo::EraseMolecules()
{
    if (!m_Canvas)
        return;
    m_Canvas->setDrawMode(DrawModeXor);
    for (int k = 1; k <= m_NoOfMolecules; ++k)
        m_Molecules[size_t(k - 1)].EraseYourself(false);
}

void ParticleDemo::RemovePartition()
{
    if (!m_Canvas)
        return;
    m_Markers = {LeftWall, RightWall, LeftWall, RightWall};
    m_MarkersOn = false;
    Redraw();
}

void ParticleDemo::Start()
{
    if (!m_Canvas)
        return;
    for (int k = 1; k <= m_NoOfMolecules; ++k) {
        Particle& p = m_Molecules[size_t(k - 1)];
        const double direction = TwoPi * SharedRandom::next();
        const double speed = m_MeanSpeed * (0.5 + SharedRandom::next());
        p.setVx(float(speed * std::cos(direction)));
        p.setVy(float(speed * std::sin(direction)));
        p.setCollisionInProgress(0);
    }
    m_running = true;
}

void ParticleDemo::Fly(int Index)
{
    Particle& p = m_Molecules[size_t(Index - 1)];
    const int16_t side = m_Side[size_t(Index - 1)];
    const float reach = m_radius + Clearance;
    const float left = m_Markers[size_t(2 * side)] + reach;
    const float right = m_Markers[size_t(2 * side + 1)] - reach;
    const float top = m_TopMargin + reach;
    const float bottom = Bottom - reach;

    float x = float(double(p.Xcoord()) + p.Vx());
    float vx = p.Vx();
    if (x < left) {
        x = float(2.0 * left - x);
        vx = std::fabs(vx);
    } else if (x > right) {
        x = float(2.0 * right - x);
        vx = -std::fabs(vx);
    }
    float y = float(double(p.Ycoord()) + p.Vy());
    float vy = p.Vy();
    if (y < top) {
        y = float(2.0 * top - y);
        vy = std::fabs(vy);
    } else if (y > bottom) {
        y = float(2.0 * bottom - y);
        vy = -std::fabs(vy);
    }
    p.setXcoord(Within(x, left, right));
    p.setYcoord(Within(y, top, bottom));
    p.setVx(vx);
    p.setVy(vy);
}

void ParticleDemo::CollidePair(int i, int j)
{
    Particle& a = m_Molecules[size_t(i - 1)];
    Particle& b = m_Molecules[size_t(j - 1)];
    const LineOfCentres line(a, b);
    double ua, wa, ub, wb;
    line.Split(a, ua, wa);
    line.Split(b, ub, wb);
    // A pair that touches while already moving apart is left alone.
    if (ua - ub >= 0)
        return;
    // Equal masses exchange the velocity components along their line of centres.
    line.GiveVelocity(a, ub, wa);
    line.GiveVelocity(b, ua, wb);
}

void ParticleDemo::Step()
{
    if (!m_Canvas || !m_running)
        return;
    const int n = m_NoOfMolecules;
    m_Canvas->setDrawMode(DrawModeXor);
    for (int k = 1; k <= n; ++k) {
        Particle& p = m_Molecules[size_t(k - 1)];
        p.EraseYourself(false);
        Fly(k);
        p.DrawYourself(false);
    }
    const double reach = m_ContactDistance;
    for (int i = 1; i < n; ++i) {
        Particle& a = m_Molecules[size_t(i - 1)];
        ContactBits contacts(a.CollisionInProgress());
        for (int j = i + 1; j <= n; ++j) {
            const Particle& b = m_Molecules[size_t(j - 1)];
            // The standing partition lies between molecules of different kinds.
            const bool apart = m_MarkersOn && m_Side[size_t(i - 1)] != m_Side[size_t(j - 1)];
            const double dx = double(a.Xcoord()) - b.Xcoord(), dy = double(a.Ycoord()) - b.Ycoord();
            if (contacts.JustMet(j, !apart && dx * dx + dy * dy <= reach * reach))
                CollidePair(i, j);
        }
        a.setCollisionInProgress(contacts.Stored());
    }
}
