#include "magnifier/magnifier_logic.h"

#include <QDir>
#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <optional>

#include "common/platform/system/suite_paths.h"

namespace vh::magnifier {

namespace {

std::optional<int> toInt16(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  const double r = roundHalfEven(v);
  if (r < std::numeric_limits<qint16>::min() || r > std::numeric_limits<qint16>::max()) return std::nullopt;
  return int(r);
}

// The share of the view a zoom takes: 1 / (zoom / 100); none for zoom 0.
std::optional<double> scaled(int viewLength, double zoom) {
  if (zoom == 0) return std::nullopt;
  return viewLength * (1.0 / (zoom / 100.0));
}

}  // namespace

void declareMagnifierSettings(PositionalSettings &s) {
  for (int i = 1; i <= line::Count; ++i) s.declare(i, SettingType::Int32, 0);
  // Each line is read by a line reader, so a last line without its end counts.
  s.setLoneCrKeepsNextByte(true);
}

QString settingsPath() { return QDir(programFolder()).filePath(QStringLiteral("Magnifier.ini")); }

bool isNumericZoom(const QString &text) {
  static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?\s*$)"));
  return number.match(text).hasMatch();
}

SampleRect sampleRectFor(QPoint mouse, QSize view, const QString &horizontalZoom, const QString &verticalZoom,
                         SampleRect previous) {
  SampleRect r = previous;
  double zh = horizontalZoom.trimmed().isEmpty() ? 2 : leadingNumber(horizontalZoom.trimmed());
  if (zh < 2) zh = 2;
  const double zv = verticalZoom.trimmed().isEmpty() ? 1 : leadingNumber(verticalZoom.trimmed());
  if (const auto w = scaled(view.width(), zh))
    if (const auto v = toInt16(*w)) r.width = *v;
  if (const auto h = scaled(view.height(), zv))
    if (const auto v = toInt16(*h)) r.height = *v;
  if (const auto v = toInt16(double(mouse.x()) - r.width / 2)) r.left = *v;
  if (const auto v = toInt16(double(mouse.y()) - r.height / 2)) r.top = *v;
  return r;
}

int barValueToKeep(const QString &zoomText, int barValue, int barMin, int barMax) {
  bool whole = false;
  const int typed = zoomText.trimmed().toInt(&whole);
  return whole && typed >= barMin && typed <= barMax ? typed : barValue;
}

QString mouseCaption(QPoint mouse) {
  return QStringLiteral("Mouse Coordinates: X: %1, Y: %2").arg(mouse.x()).arg(mouse.y());
}

}  // namespace vh::magnifier
