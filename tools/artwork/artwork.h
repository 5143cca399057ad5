#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace artwork {

// One picture file of the run directory and the function that draws it.
struct Picture
{
    QString fileName;
    std::function<QImage()> draw;
};

std::vector<Picture> &registry();

// Adds a picture to the set the tool writes; used through a static instance
// in each drawing file.
struct Register
{
    Register(const char *fileName, std::function<QImage()> draw)
    {
        registry().push_back({QString::fromUtf8(fileName), std::move(draw)});
    }
};

} // namespace artwork
