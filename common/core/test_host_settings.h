#pragma once
// A host whose settings roles are bound to lines of an in-memory settings
// store, installed for one test and removed afterwards; and a host that
// notes which of the program's windows the shared code asked for.

#include <QHash>
#include <QStringList>
#include <functional>

#include "common/core/host.h"
#include "common/platform/system/positional_settings.h"

namespace vh::test {

// Each window service the shared code calls is noted by name, with the host
// value it depends on; a test may give a service an answer to run.
class RecordingHost : public Host {
 public:
  QStringList calls;
  QHash<QString, std::function<void()>> answers;

  void showClock() override { note("clock"); }
  void showWebsiteList() override { note("website list"); }
  void showTopicalNotes() override { note("topical notes", "modal=" + value("TopicalNotesModal", 0).toString()); }
  void showCustomPrograms() override { note("custom programs"); }
  void showUnicodeNameCheck() override {
    note("unicode check", "request=" + value("UnicodeCheckOnRequest").toString());
  }
  void showFilePreview() override { note("preview"); }
  void showTextWindow() override { note("text window", value("TextWindowFile").toString()); }
  void showTextReport(const QString &title, const QString &text) override { note("text report", title + "\n" + text); }
  void showClipboardViewer() override { note("clipboard viewer"); }
  void showWindowSizeChooser() override { note("window size chooser"); }
  void showFindString() override { note("find string"); }
  void showWallpaper() override { note("wallpaper"); }
  void showOptionUnavailable() override { note("unavailable"); }
  void showFieldContents() override { note("field contents", value("FieldContentsText").toString()); }
  void showCustomViewerSetting() override { note("custom viewer"); }
  void showCustomLoad() override { note("custom load", value("CustomLoadFile").toString()); }
  void showYourProgram() override { note("your program", value("OpenWithFile").toString()); }
  void showUserSettings() override { note("user settings"); }
  void showRecentFilesList() override { note("recent files"); }
  void showTopicalList() override { note("topical list", "add=" + value("TopicalListAddMode", 0).toString()); }
  void showStorageArea() override { note("storage area"); }
  void showWordList() override { note("word list", value("HeldWordListText").toString()); }
  void showStructureWindow() override { note("structure", value("StructureCaretPos").toString()); }
  void openGraphicsFileAtLine() override { note("graphics file", value("CaretLineText").toString()); }

 private:
  // Noted as "name" or "name detail"; the answer is found by the name.
  void note(const QString &name, const QString &detail = QString()) {
    calls << (detail.isEmpty() ? name : name + QLatin1Char(' ') + detail);
    if (const auto it = answers.constFind(name); it != answers.constEnd()) (*it)();
  }
};

template <class H>
class ScopedSettingsHostOf {
 public:
  explicit ScopedSettingsHostOf(const QStringList &roles) : store_(int(roles.size()) + 1) {
    for (int i = 0; i < roles.size(); ++i) {
      store_.declare(i + 1, SettingType::Text, QString());
      host_.bindSetting(roles[i], i + 1);
    }
    host_.setSettingsStore(&store_);
    Host::install(&host_);
  }
  ~ScopedSettingsHostOf() { Host::install(nullptr); }
  ScopedSettingsHostOf(const ScopedSettingsHostOf &) = delete;
  ScopedSettingsHostOf &operator=(const ScopedSettingsHostOf &) = delete;

  H &host() { return host_; }

 private:
  PositionalSettings store_;
  H host_;
};

using ScopedSettingsHost = ScopedSettingsHostOf<Host>;
using ScopedRecordingHost = ScopedSettingsHostOf<RecordingHost>;

}  // namespace vh::test
