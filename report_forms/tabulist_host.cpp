#include "report_forms/tabulist_host.h"

#include "common/text_windows/text_windows_host.h"
#include "common/core/control_helpers.h"
#include "common/text_windows/clock_window.h"
#include "report_forms/tabulist_window.h"

namespace vh::tabulist {

TabulistHost::TabulistHost(frmTabulist &window) : window_(window) {
  installSharedTextWindows(*this);
  setSettingsStore(&window.settings.lines());
  setMainWindow(&window);
  bindSetting(QStringLiteral("Viewer.GridFontName"), line::GridFontName);
  bindSetting(QStringLiteral("Viewer.GridFontSize"), line::GridFontSize);
  bindSetting(QStringLiteral("Viewer.GridFontStyle"), line::GridFontStyle);
  bindSetting(QStringLiteral("Viewer.ColumnWidthsPath"), line::ColumnWidthsPath);
  bindSetting(QStringLiteral("Viewer.UseStoredWidths"), line::UseStoredWidths);
  bindSetting(QStringLiteral("Viewer.CellHeightStep"), line::CellHeightStep);
  bindSetting(QStringLiteral("Viewer.CellWidthStep"), line::CellWidthStep);
  bindSetting(QStringLiteral("MenuFont.Name"), line::MenuFontName);
  bindSetting(QStringLiteral("MenuFont.Size"), line::MenuFontSize);
  bindSetting(QStringLiteral("MenuFont.Bold"), line::MenuFontBold);
}

QWidget *TabulistHost::mainWindow() const { return &window_; }

void TabulistHost::showOptionUnavailable() { ShowOptionNotAvailable(); }

void TabulistHost::showClock() { frmShowTimer::showModal(&window_); }

}  // namespace vh::tabulist
