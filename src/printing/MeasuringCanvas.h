#pragma once
// A canvas that draws nothing but measures text like another one: a printout can try a
// layout on it (how far down a text would reach, whether it breaks the page) before it
// prints on the real canvas. The real canvas gets its font back when the measuring ends.

#include "platform/Canvas.h"

namespace printing {

class MeasuringCanvas : public platform::Canvas {
public:
    explicit MeasuringCanvas(platform::Canvas& real) : real_(real), saved_(real.font()) {}
    ~MeasuringCanvas() override { real_.setFont(saved_); }
    MeasuringCanvas(const MeasuringCanvas&) = delete;
    MeasuringCanvas& operator=(const MeasuringCanvas&) = delete;

    int dpiX() const override { return real_.dpiX(); }
    int dpiY() const override { return real_.dpiY(); }
    int pageWidth() const override { return real_.pageWidth(); }
    int pageHeight() const override { return real_.pageHeight(); }
    void setFont(const platform::Font& font) override { real_.setFont(font); }
    const platform::Font& font() const override { return real_.font(); }
    int textWidth(const std::string& text) const override { return real_.textWidth(text); }
    int textHeight(const std::string& text) const override { return real_.textHeight(text); }
    platform::Point imageSize(const std::string& file) const override {
        return real_.imageSize(file);
    }

    void text(int, int, const std::string&, const platform::Color&) override {}
    void line(platform::Point, platform::Point, const platform::Pen&) override {}
    void polyline(const std::vector<platform::Point>&, const platform::Pen&) override {}
    void polygon(const std::vector<platform::Point>&, const platform::Pen&,
                 const platform::Brush&) override {}
    void rectangle(const platform::Rect&, const platform::Pen&, const platform::Brush&) override {}
    void ellipse(const platform::Rect&, const platform::Pen&, const platform::Brush&) override {}
    bool image(const platform::Rect&, const std::string& file) override {
        return real_.imageSize(file).x > 0;
    }
    void newPage() override { ++pages_; }
    int pageNumber() const override { return pages_; }

private:
    platform::Canvas& real_;
    platform::Font saved_;
    int pages_ = 1;
};

} // namespace printing
