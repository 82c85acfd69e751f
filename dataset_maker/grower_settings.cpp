#include "dataset_maker/grower_settings.h"


#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "dataset_maker/grower_globals.h"
#include "dataset_maker/grower_window.h"

namespace vh::grower {

namespace {

// Four lines of a place in twips, in the order the file keeps them.
enum class Order { TopLeftHeightWidth, LeftTopWidthHeight };

QRect readPlace(const PositionalSettings &s, int first, Order order) {
  const int a = int(s.number(first)), b = int(s.number(first + 1)), c = int(s.number(first + 2)),
            d = int(s.number(first + 3));
  const QRect twips = order == Order::TopLeftHeightWidth ? QRect(b, a, d, c) : QRect(a, b, c, d);
  return twips.width() > 0 && twips.height() > 0 ? twipsToPixels(twips) : QRect();
}

void writePlace(PositionalSettings &s, int first, Order order, const QRect &pixels) {
  const QRect t = pixels.isValid() ? pixelsToTwips(pixels) : QRect(0, 0, 0, 0);
  const int values[4] = {order == Order::TopLeftHeightWidth ? t.top() : t.left(),
                         order == Order::TopLeftHeightWidth ? t.left() : t.top(),
                         order == Order::TopLeftHeightWidth ? t.height() : t.width(),
                         order == Order::TopLeftHeightWidth ? t.width() : t.height()};
  if (!pixels.isValid()) return;
  for (int i = 0; i < 4; ++i) s.setValue(first + i, values[i]);
}

}  // namespace

PositionalSettings GrowerSettingsLayout() {
  using namespace growerline;
  PositionalSettings s(Count);
  s.declare(DatasetFolder, SettingType::Text, QString());
  s.declare(WindowState, SettingType::Int16, 0);
  s.declareForm(WindowState, LineForm::SignBlank);
  s.declare(MultiSelectOn, SettingType::Int16, 0);
  s.declareForm(MultiSelectOn, LineForm::SignBlank);
  s.declare(Reserved4, SettingType::Text, QString());
  s.declare(Reserved5, SettingType::Int16, 0);
  s.declareRange(MainTop, CheckFilesWidth, SettingType::Int32, 0);
  s.declare(PickerSplitter, SettingType::Int32, 0);
  s.declare(DockstripWidthState, SettingType::Int16, 0);
  s.declare(TextViewMode, SettingType::Int16, 0);
  s.declare(OpenWithList, SettingType::Text, QString());
  s.declare(OpenWithHeight, SettingType::Int32, 0);
  // A path holding a line break would move every later line.
  s.setLineBreaksDroppedOnWrite(true);
  return s;
}

QString GrowerSettingsPath() { return programFolder() + QStringLiteral("/VH_Grower.ini"); }

void TakeSettingsFrom(const frmGrower &w, PositionalSettings &s) {
  using namespace growerline;
  const GrowerGlobals &g = globals();
  s.setValue(DatasetFolder, g.DatasetFolder);
  s.setValue(WindowState, w.isMinimized() ? 1 : w.isMaximized() ? 2 : 0);
  s.setValue(MultiSelectOn, w.MultiSelectOn);
  const TwipsRect main = placementOf(&w);
  if (main.width > 0 && main.height > 0) {
    s.setValue(MainTop, main.top);
    s.setValue(MainTop + 1, main.left);
    s.setValue(MainTop + 2, main.height);
    s.setValue(MainTop + 3, main.width);
  }
  writePlace(s, PreviewTop, Order::TopLeftHeightWidth, g.PreviewGeometry);
  writePlace(s, PickerLeft, Order::LeftTopWidthHeight, g.PickerGeometry);
  writePlace(s, BrowserLeft, Order::LeftTopWidthHeight, g.BrowserGeometry);
  writePlace(s, ImageLeft, Order::LeftTopWidthHeight, g.ImageWindowGeometry);
  writePlace(s, TextLeft, Order::LeftTopWidthHeight, g.TextWindowGeometry);
  Host &host = Host::current();
  if (host.value(QStringLiteral("PlayerTop")).isValid()) {
    s.setValue(SoundTop, host.value(QStringLiteral("PlayerTop")).toInt());
    s.setValue(SoundLeft, host.value(QStringLiteral("PlayerLeft")).toInt());
  }
  if (g.CheckFilesWidth > 0) s.setValue(CheckFilesWidth, pixelsToTwips(g.CheckFilesWidth));
  s.setValue(DockstripWidthState, w.DockstripWidthState);
  s.setValue(TextViewMode, g.TextViewMode);
}

void ApplySettingsTo(frmGrower &w, const PositionalSettings &s) {
  using namespace growerline;
  GrowerGlobals &g = globals();
  g.DatasetFolder = s.text(DatasetFolder);
  g.PreviewGeometry = readPlace(s, PreviewTop, Order::TopLeftHeightWidth);
  g.PickerGeometry = readPlace(s, PickerLeft, Order::LeftTopWidthHeight);
  g.BrowserGeometry = readPlace(s, BrowserLeft, Order::LeftTopWidthHeight);
  g.ImageWindowGeometry = readPlace(s, ImageLeft, Order::LeftTopWidthHeight);
  g.TextWindowGeometry = readPlace(s, TextLeft, Order::LeftTopWidthHeight);
  g.CheckFilesWidth = s.number(CheckFilesWidth) > 0 ? twipsToPixels(int(s.number(CheckFilesWidth))) : 0;
  g.TextViewMode = int(s.number(TextViewMode));
  Host &host = Host::current();
  if (s.number(SoundTop) != 0 || s.number(SoundLeft) != 0) {
    host.setValue(QStringLiteral("PlayerTop"), int(s.number(SoundTop)));
    host.setValue(QStringLiteral("PlayerLeft"), int(s.number(SoundLeft)));
  }
  if (int(s.number(MultiSelectOn)) == 1 && w.MultiSelectOn != 1) w.setMultiSelect(true);
  const int dock = int(s.number(DockstripWidthState));
  w.DockstripWidthState = dock >= 0 && dock <= 7 ? dock : 0;
  w.ToggleDockstripWidth(0);
  const TwipsRect main{int(s.number(MainTop + 1)), int(s.number(MainTop)), int(s.number(MainTop + 3)),
                       int(s.number(MainTop + 2))};
  w.SavedPlace = main.width > 0 && main.height > 0 ? main : TwipsRect{};
}

}  // namespace vh::grower
