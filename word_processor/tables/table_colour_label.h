#pragma once
// The colour labels of the table windows: a label shows a colour setting
// as its background, and its button asks for a new one.

class QLabel;
class QWidget;

namespace vh::scribe {

void showTableColour(QLabel *label, long colour);
// The colour chooser on the setting's colour; the choice is kept on the
// line and shown on the label.
void chooseTableColour(QWidget *owner, int settingLine, QLabel *label);

}  // namespace vh::scribe
