#include "word_processor/core/track_changes.h"

#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

namespace {
bool settingOn() { return G().settings.number(line::TrackChanges) == 1; }
}  // namespace

bool TrackChangesOn() {
  const DocumentWindowBase *w = ActiveDocument();
  return w && w->TXTextControl1 ? w->TXTextControl1->isTrackChangesEnabled() : settingOn();
}

QString RemarkAuthorName() {
  const QString user = G().settings.text(line::UserName).trimmed();
  return user.isEmpty() ? QString::fromLatin1(kProgramTitle) : user;
}

void ApplyTrackChangesState(TextControl *text) {
  if (!text) return;
  text->setRevisionAuthor(RemarkAuthorName());
  text->setTrackChangesEnabled(settingOn());
}

void SetTextTracking(TextControl &text, bool on) {
  G().settings.set(line::TrackChanges, on ? 1 : 0);
  text.setRevisionAuthor(RemarkAuthorName());
  text.setTrackChangesEnabled(on);
}

void ToggleTrackChanges() {
  const bool on = !TrackChangesOn();
  if (DocumentWindowBase *w = ActiveDocument(); w && w->TXTextControl1) SetTextTracking(*w->TXTextControl1, on);
  else G().settings.set(line::TrackChanges, on ? 1 : 0);
  msgBox(QStringLiteral("\"Track changes\" turned: \r\n\r\n\t") + (on ? QStringLiteral("ON") : QStringLiteral("OFF")),
         mb::OkOnly | mb::Information);
  FocusActiveText();
}

}  // namespace vh::scribe
