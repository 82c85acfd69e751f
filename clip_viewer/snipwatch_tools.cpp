// The main window's appearance and tool commands: the button colour, the
// control font, and the programs it starts (the small file explorer and
// the desktop's file manager on the storage folder, the text tool).

#include "clip_viewer/snipwatch_window.h"
#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "common/text_windows/secondary_text_window.h"

namespace vh::snipwatch {

void frmSnipwatch::mnuButtonColour_Click() {
  long colour = long(settings.number(line::ButtonColour));
  // A cancelled dialog changes nothing, neither now nor at the next start.
  if (!ChooseColourSetting(this, true, colour)) return;
  settings.set(line::ButtonColour, qint64(colour));
  ApplyButtonColour();
}

void frmSnipwatch::mnuContrlFont_Click() {
  const std::optional<FontSetting> font =
      ChooseFontSetting(this, {settings.text(line::ControlFontName), int(settings.number(line::ControlFontSize)),
                               settings.number(line::ControlFontBold) != 0});
  if (!font) return;
  settings.set(line::ControlFontName, font->name);
  settings.set(line::ControlFontSize, font->size);
  settings.set(line::ControlFontBold, font->bold ? -1 : 0);
  const int answer = msgBox(QStringLiteral("Use custom font for controls?\r\n\r\nCurrent value: ") +
                                (settings.number(line::UseControlFont) == 1 ? QStringLiteral("YES") : QStringLiteral("NO")),
                            mb::YesNo + mb::Question, QString(), this);
  settings.set(line::UseControlFont, answer == mb::Yes ? 1 : 0);
}

void frmSnipwatch::mnuTopicalNotes_Click() {
  QString notes = settings.text(line::TopicalNotesFile);
  int mode = 0;
  if (notes.isEmpty()) {
    // Named as missing, then a new text: nothing would be saved under the
    // stand-in name.
    ShowCannotLocate(notes);
    mode = 1;
  }
  showTextWindow(mode, notes);
}

void frmSnipwatch::mnuNewTextFile_Click() { showTextWindow(1, QString()); }

void frmSnipwatch::showTextWindow(int mode, const QString &file) {
  Host &host = Host::current();
  host.setValue(QStringLiteral("TextWindowMode"), mode);
  host.setValue(QStringLiteral("TextWindowFile"), file);
  // The window in this program's form, for this showing only.
  host.setValue(QStringLiteral("TextWindowForm"), QStringLiteral("Notes"));
  frm_RTF_HTM::showModal(this);
  host.setValue(QStringLiteral("TextWindowForm"), QVariant());
}

void frmSnipwatch::mnuScanner_Click() { RunSmallExplorer(settings.text(line::StorageFolder)); }

void frmSnipwatch::mnuExplorer_Click() { ExploreFolder(settings.text(line::StorageFolder), this); }

void frmSnipwatch::mnuView_Scratchpad_Click() { RunTextEditor(); }

}  // namespace vh::snipwatch
