// The small windows of the frame: the about window and "Set your program".

#include <QApplication>
#include <QIcon>

#include "common/core/about_box.h"
#include "common/core/host.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "text_database/frame/cabinet_frame.h"
#include "text_database/frame/cabinet_settings.h"
#include "text_database/lister/cabinet_lister.h"

namespace vh::cabinet {

void CabinetFrame::ShowAboutCabinet() {
  AboutBoxContent about;
  about.caption = QStringLiteral("About VH Cabinet");
  about.lines = {QStringLiteral("VH Cabinet is a utility which allows you to process"),
                 QStringLiteral("several text databases at once and reload these"), QStringLiteral("as you wish.")};
  about.picture1 = windowIcon().pixmap(49, 49);
  frmAbout::showModal(about, this);
}

void CabinetFrame::ShowYourProgram() {
  frmSetYourProg::Options o;
  o.storedPath = settings.text(line::YourProgram);
  o.store = [this](const QString &path) { settings.set(line::YourProgram, path); };
  o.browse = [this](const QString &title) { return AskListerForFile(this, QStringLiteral("*.exe"), title); };
  // The window stays open after a start, so that another can follow.
  o.accepted = [this](frmSetYourProg &w) {
    StartStoredProgram(settings.text(line::YourProgram), &w, true);
  };
  frmSetYourProg::showModal(o, this);
}

}  // namespace vh::cabinet
