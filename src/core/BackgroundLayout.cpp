/*
 * Computes where the main window's background picture and title go, and how the picture setting is
 * shown as text; every function works only on its arguments and keeps no state.
 */
#include "BackgroundLayout.h"

#include "platform/Cp1252.h"

namespace core {

std::vector<BackgroundPoint> BackgroundPositions(int clientWidth, int clientHeight,
                                                 int pictureWidth, int pictureHeight) {
    std::vector<BackgroundPoint> positions;
    if (pictureWidth <= 0 || pictureHeight <= 0 || clientWidth < 0 || clientHeight < 0)
        return positions;
    // Tiles when the picture falls short in either direction. A 200 x 100 picture in a 500 x 300
    // area gives rows 0 to 3 and columns 0 to 2, which is twelve copies with the last at (400,
    // 300); an exact fit still adds a row or column at the edge.
    if (pictureWidth < clientWidth || pictureHeight < clientHeight) {
        for (int row = 0; row <= clientHeight / pictureHeight; ++row)
            for (int column = 0; column <= clientWidth / pictureWidth; ++column)
                positions.push_back({column * pictureWidth, row * pictureHeight});
    } else {
        positions.push_back({(clientWidth - pictureWidth) / 2, (clientHeight - pictureHeight) / 2});
    }
    return positions;
}

BackgroundPoint TitlePosition(int clientWidth, int clientHeight, int textWidth, int textHeight) {
    return {(clientWidth - textWidth) / 2, (clientHeight - 2 * textHeight) / 2};
}

std::string PictureFieldText(const std::string& path, const std::string& programDir) {
    constexpr std::size_t MaxShown = 32;
    const std::size_t length = platform::cp1252::length(path);
    if (length <= MaxShown)
        return path;
    // The program folder ends with its separator; the shown part starts with it.
    std::size_t skip = platform::cp1252::length(programDir);
    // A program folder of 5 characters gives skip 4, so the shown part starts at the folder's
    // closing separator. An empty folder skips nothing, and the cap keeps at least one character
    // of the path.
    skip = skip > 0 ? skip - 1 : 0;
    if (skip >= length)
        skip = length - 1;
    std::size_t pos = 0;
    for (std::size_t i = 0; i < skip; ++i)
        platform::cp1252::nextCodePoint(path, pos);
    return "..." + path.substr(pos);
}

std::string PictureLoadFailedMessage(const std::string& pictureFile) {
    return "Konnte Hintergrundbild " + pictureFile + " nicht laden!" + "\r\n" +
           "Versuchen Sie ein anderes zu laden." + "\r\n" +
           "Das Hintergrundbild bleibt vorläufig leer.";
}

} // namespace core
