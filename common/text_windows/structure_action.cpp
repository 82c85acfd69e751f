#include "common/text_windows/structure_action.h"

#include <QString>

#include "common/platform/system/message_box.h"

namespace vh {

bool AskAutoRelocate(bool current, bool wordProcessor, QWidget *parent) {
  QString question = QStringLiteral("Auto relocate text marker on single click ?\r\n\r\nCurrent setting:  ") +
                     (current ? QStringLiteral("YES") : QStringLiteral("NO")) + QStringLiteral("\r\n");
  if (wordProcessor) question += QStringLiteral("\r\nN.B.: Auto relocate is not possible when text box is open.\r\n");
  return msgBox(question, mb::YesNo | mb::Question, QString(), parent) == mb::Yes;
}

}  // namespace vh
