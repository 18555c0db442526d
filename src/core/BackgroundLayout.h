#pragma once
// The background of the main window's client area: where the copies of the background
// picture go, where the program name goes when there is no picture, and how the chosen
// picture file is shown in the settings dialog.

#include <string>
#include <vector>

namespace core {

struct BackgroundPoint {
    int x = 0;
    int y = 0;
    bool operator==(const BackgroundPoint&) const = default;
};

// Top-left corners of the picture copies. A picture narrower or lower than the client
// area is tiled from the top-left corner, row by row, with as many copies as are needed to
// reach past the right and bottom edges; a picture at least as large in both directions is
// drawn once, centred (its offsets are then zero or negative). An empty picture gives none.
std::vector<BackgroundPoint> BackgroundPositions(int clientWidth, int clientHeight,
                                                 int pictureWidth, int pictureHeight);

// Top-left corner of the program name drawn on an empty background: horizontally centred,
// its top at (client height - 2 x text height) / 2.
BackgroundPoint TitlePosition(int clientWidth, int clientHeight, int textWidth, int textHeight);

// The picture file as the settings dialog shows it: the full path, or when that is longer
// than 32 characters "..." and the path from the end of the program folder on, so that
// files below the program folder read as relative paths.
std::string PictureFieldText(const std::string& path, const std::string& programDir);

// The warning shown when the background picture cannot be loaded.
std::string PictureLoadFailedMessage(const std::string& pictureFile);

} // namespace core
