// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/page_pictures.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "app/language/language.h"
#include "numbers/pi.h"

// The pictures' sources are compiled into the application library; a static library's
// resources must be registered explicitly before the first use.
static void registerPictureSources() {
  Q_INIT_RESOURCE(assets);
}

namespace quellor {

namespace {

void ensurePictureSources() {
  static const bool registered = [] {
    registerPictureSources();
    return true;
  }();
  (void)registered;
}

// White space around the text of a page, in pixels. The infinite-walls page starts 24 pixels
// above the page window (its design top lies under the frame's top band), so its text starts
// lower than that of the other pages.
constexpr qreal kSideMargin = 36;
constexpr qreal kBottomMargin = 24;

struct PageSource {
  const char* html;
  qreal topMargin;
};

PageSource pageSource(PageId page) {
  switch (page) {
    case PageId::InfiniteWalls:
      return {"infinite_walls.html", 44};
    case PageId::FiniteWall:
      return {"finite_wall.html", 24};
    case PageId::TwoDimensional:
      return {"two_dim_box.html", 22};
    case PageId::Constants:
      return {"constants.html", 22};
  }
  return {"constants.html", 22};
}

QString readResource(const QString& path) {
  ensurePictureSources();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  return QString::fromUtf8(file.readAll());
}

QImage whiteSheet(QSize logicalSize, qreal devicePixelRatio) {
  const QSize pixels = (QSizeF(logicalSize) * devicePixelRatio).toSize();
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(Qt::white);
  return image;
}

// An SVG drawn at the pixel ratio of the sheet, so figures stay as sharp as the text.
QImage svgImage(const QString& path, qreal devicePixelRatio) {
  ensurePictureSources();
  QSvgRenderer svg(path);
  if (!svg.isValid()) {
    return {};
  }
  const QSizeF size = svg.defaultSize();
  QImage image = whiteSheet(size.toSize(), devicePixelRatio);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  svg.render(&painter, QRectF(QPointF(0, 0), size));
  return image;
}

// A page's rich text; the figures it names are SVG files found from the page's own place, so a
// translated page in its language's folder shares the figures beside the English pages
// ("../finite_wall_density.svg").
class PageDocument : public QTextDocument {
 public:
  explicit PageDocument(qreal devicePixelRatio) : devicePixelRatio_(devicePixelRatio) {}

 protected:
  // `name` arrives resolved against the document's base address, the page's own resource.
  QVariant loadResource(int type, const QUrl& name) override {
    if (type == QTextDocument::ImageResource && name.scheme() == QLatin1String("qrc") &&
        name.path().endsWith(QLatin1String(".svg"))) {
      const QImage image = svgImage(QLatin1Char(':') + name.path(), devicePixelRatio_);
      if (!image.isNull()) {
        return image;
      }
    }
    return QTextDocument::loadResource(type, name);
  }

 private:
  qreal devicePixelRatio_;
};

std::unique_ptr<PageDocument> pageDocument(PageId page, qreal devicePixelRatio) {
  auto document = std::make_unique<PageDocument>(devicePixelRatio);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(14);
  document->setDefaultFont(font);
  document->setDocumentMargin(0);
  document->setDefaultStyleSheet(readResource(QStringLiteral(":/pages/page.css")));
  const QString source = pageSourcePath(page);
  document->setBaseUrl(QUrl(QStringLiteral("qrc") + source));
  document->setHtml(readResource(source));
  return document;
}

// Lays the document out for a sheet of `logicalSize` and returns the drawing scale: 1 when the
// text fits at its natural size, otherwise the largest scale at which it fits (the text is then
// laid out on a correspondingly wider column, so it keeps the sheet's shape).
qreal layOutOnSheet(QTextDocument& document, PageId page, QSize logicalSize) {
  const qreal width = logicalSize.width() - 2 * kSideMargin;
  const qreal height = logicalSize.height() - pageSource(page).topMargin - kBottomMargin;
  if (width <= 0 || height <= 0) {
    return 0;
  }
  qreal scale = 1;
  document.setTextWidth(width);
  for (int attempt = 0; attempt < 8; ++attempt) {
    const qreal needed = document.size().height() * scale;
    if (needed <= height) {
      break;
    }
    scale *= std::max(0.5, height / needed * 0.995);
    document.setTextWidth(width / scale);
  }
  // Should the wider column still not fit, the last layout is shrunk as it stands.
  const qreal needed = document.size().height() * scale;
  if (needed > height) {
    scale *= height / needed;
  }
  return scale;
}

// The colours of the title picture's density plot: the window's dark blue for zero, through
// blue and cyan to a pale yellow at the maximum.
QRgb densityColour(double t) {
  struct Stop {
    double at;
    int r, g, b;
  };
  static constexpr Stop stops[] = {
      {0.0, 0, 0, 128}, {0.45, 30, 90, 230}, {0.75, 90, 210, 255}, {1.0, 255, 255, 210}};
  t = std::clamp(t, 0.0, 1.0);
  for (std::size_t i = 1; i < std::size(stops); ++i) {
    if (t <= stops[i].at) {
      const Stop& a = stops[i - 1];
      const Stop& b = stops[i];
      const double f = (t - a.at) / (b.at - a.at);
      return qRgb(static_cast<int>(std::lround(a.r + f * (b.r - a.r))),
                  static_cast<int>(std::lround(a.g + f * (b.g - a.g))),
                  static_cast<int>(std::lround(a.b + f * (b.b - a.b))));
    }
  }
  return qRgb(255, 255, 210);
}

// The title picture is designed on a sheet of this size; a frame encloses the density plot.
constexpr QSizeF kTitleDesignSize(759, 629);
constexpr QRectF kTitleDensityFrame(209.5, 212, 340, 310);

// |ψ(x, y)|² of the box's state (nx, ny) = (3, 2), one colour per pixel of `image`. The
// density is a product, so each factor is worked out once per column and once per row, and
// the colour comes from a table fine enough that no neighbouring shades are told apart.
QImage densityImage(QSize pixels) {
  constexpr int nx = 3;
  constexpr int ny = 2;
  constexpr int kShades = 4096;
  static const std::vector<QRgb> shades = [] {
    std::vector<QRgb> table(kShades);
    for (int i = 0; i < kShades; ++i) {
      table[static_cast<std::size_t>(i)] = densityColour(i / double(kShades - 1));
    }
    return table;
  }();
  auto squaredSines = [](int n, int count) {
    std::vector<double> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      const double s = std::sin(n * kNearestPi * (i + 0.5) / count);
      values[static_cast<std::size_t>(i)] = s * s;
    }
    return values;
  };
  const std::vector<double> across = squaredSines(nx, pixels.width());
  const std::vector<double> down = squaredSines(ny, pixels.height());
  QImage image(pixels, QImage::Format_RGB32);
  for (int row = 0; row < pixels.height(); ++row) {
    const double scale = down[static_cast<std::size_t>(row)] * (kShades - 1);
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
    for (int column = 0; column < pixels.width(); ++column) {
      const auto shade =
          static_cast<std::size_t>(across[static_cast<std::size_t>(column)] * scale + 0.5);
      line[column] = shades[std::min<std::size_t>(shade, kShades - 1)];
    }
  }
  return image;
}

// One line of the title's words, centred on `centreX` with its baseline at `baseline`.
void drawCentred(QPainter& painter, const QFont& font, const QColor& colour, qreal centreX,
                 qreal baseline, const QString& text) {
  painter.setPen(colour);
  // Shaped once, measured and drawn from the same layout: shaping a line of type loads and
  // hints its glyphs, the larger part of painting the title.
  QTextLayout layout(text, font, painter.device());
  layout.setCacheEnabled(true);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  const qreal width = line.horizontalAdvance();
  layout.draw(&painter, QPointF(centreX - width / 2, baseline - line.ascent()));
}

QFont titleFont(const char* family, int pixels, bool bold = false, bool italic = false) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

// The title's words, drawn as text by the font engine (glyphs cached, hinted) over the frame.
void paintTitleWords(QPainter& painter) {
  constexpr qreal centre = kTitleDesignSize.width() / 2;
  QFont name = titleFont("DejaVu Sans", 96, true);
  name.setLetterSpacing(QFont::AbsoluteSpacing, 4);
  drawCentred(painter, name, Qt::white, centre, 122, QStringLiteral("Quellor"));
  const QColor pale(0xff, 0xff, 0x80);
  painter.setPen(QPen(pale, 2));
  painter.drawLine(QPointF(170, 146), QPointF(589, 146));
  drawCentred(painter, titleFont("DejaVu Sans", 21), pale, centre, 182,
              QCoreApplication::translate(
                  "Title", "A particle in a box: stationary states, energy levels, tunnelling"));
  painter.setPen(QPen(QColor(0xff, 0xff, 0xc0), 3));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(kTitleDensityFrame);
  drawCentred(painter, titleFont("DejaVu Serif", 15, false, true), QColor(0xc8, 0xd8, 0xff), centre,
              548,
              QCoreApplication::translate(
                  "Title", "|ψ(x, y)|² of the state nx = 3, ny = 2 of a box with infinite walls"));
  drawCentred(
      painter, titleFont("DejaVu Sans", 17), Qt::white, centre, 592,
      QCoreApplication::translate(
          "Title",
          "Written and illustrated by the Quellor developers · free software for teaching"));
}

}  // namespace

struct PageSheet::Document {
  std::unique_ptr<PageDocument> text;
};

PageSheet::PageSheet(PageId page, QSize sheetSize, qreal resolution)
    : document_(std::make_unique<Document>()),
      resolution_(resolution),
      language_(currentLanguage()) {
  document_->text = pageDocument(page, resolution);
  scale_ = layOutOnSheet(*document_->text, page, sheetSize);
  topMargin_ = pageSource(page).topMargin;
}

PageSheet::~PageSheet() = default;

void PageSheet::paint(QPainter& painter, const QRectF& area) const {
  if (scale_ <= 0) {
    return;
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.translate(kSideMargin, topMargin_);
  painter.scale(scale_, scale_);
  const QRectF inDocument((area.left() - kSideMargin) / scale_, (area.top() - topMargin_) / scale_,
                          area.width() / scale_, area.height() / scale_);
  document_->text->drawContents(&painter, inDocument);
  painter.restore();
}

QImage pagePicture(PageId page, QSize logicalSize, qreal devicePixelRatio) {
  QImage image = whiteSheet(logicalSize, devicePixelRatio);
  if (image.isNull()) {
    return image;
  }
  const PageSheet sheet(page, logicalSize, devicePixelRatio);
  QPainter painter(&image);
  sheet.paint(painter, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
  return image;
}

QSize titleDesignSize() {
  return kTitleDesignSize.toSize();
}

QImage titleDensity(qreal resolution) {
  return densityImage((kTitleDensityFrame.size() * resolution).toSize().expandedTo({1, 1}));
}

void paintTitle(QPainter& painter, const QImage& density) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient ground(0, 0, 0, kTitleDesignSize.height());
  ground.setColorAt(0, QColor(0, 0, 96));
  ground.setColorAt(1, QColor(0, 0, 160));
  painter.fillRect(QRectF(QPointF(0, 0), kTitleDesignSize), ground);
  painter.drawImage(kTitleDensityFrame, density);
  paintTitleWords(painter);
  painter.restore();
}

QImage titlePicture(QSize logicalSize, qreal devicePixelRatio) {
  QImage image = whiteSheet(logicalSize, devicePixelRatio);
  if (image.isNull()) {
    return image;
  }
  QPainter painter(&image);
  const qreal sx = logicalSize.width() / kTitleDesignSize.width();
  const qreal sy = logicalSize.height() / kTitleDesignSize.height();
  painter.scale(sx, sy);
  paintTitle(painter, titleDensity(std::max(sx, sy) * devicePixelRatio));
  return image;
}

QString pageSourcePath(PageId page) {
  ensurePictureSources();
  const QString file = QString::fromLatin1(pageSource(page).html);
  const QString translated = QStringLiteral(":/pages/%1/%2").arg(currentLanguage(), file);
  return QFile::exists(translated) ? translated : QStringLiteral(":/pages/") + file;
}

QString pageText(PageId page) {
  return pageDocument(page, 1)->toPlainText();
}

qreal pageFitScale(PageId page, QSize logicalSize) {
  const auto document = pageDocument(page, 1);
  return layOutOnSheet(*document, page, logicalSize);
}

}  // namespace quellor
