#pragma once
// Measures of the program's pictures for tests: how many colours a picture has and how much of
// it its commonest colour covers, and how far apart two pictures are.
#include <QHash>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace PictureCompare {

/// The share of the picture taken by its most common colour, and how many colours it has.
inline std::pair<double, int> ColourSpread(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    int most = 0;
    for (int c : counts)
        most = std::max(most, c);
    return {double(most) / (image.width() * image.height()), int(counts.size())};
}

/// The mean difference of two pictures of one size, per colour channel, 0 to 255.
inline double MeanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

} // namespace PictureCompare
