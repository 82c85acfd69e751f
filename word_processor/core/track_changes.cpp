#include "word_processor/core/track_changes.h"

#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

bool TrackChangesOn() { return G().settings.number(line::TrackChanges) == 1; }

QString RemarkAuthorName() {
  const QString user = G().settings.text(line::UserName).trimmed();
  return user.isEmpty() ? QString::fromLatin1(kProgramTitle) : user;
}

void ApplyTrackChangesState(TextControl *text) {
  if (!text) return;
  text->setRevisionAuthor(RemarkAuthorName());
  text->setTrackChangesEnabled(TrackChangesOn());
}

void ToggleTrackChanges() {
  const bool on = !TrackChangesOn();
  G().settings.set(line::TrackChanges, on ? 1 : 0);
  if (DocumentWindowBase *w = ActiveDocument()) ApplyTrackChangesState(w->TXTextControl1);
  msgBox(QStringLiteral("\"Track changes\" turned: \r\n\r\n\t") + (on ? QStringLiteral("ON") : QStringLiteral("OFF")),
         mb::OkOnly | mb::Information);
  FocusActiveText();
}

}  // namespace vh::scribe
