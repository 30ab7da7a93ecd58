#pragma once

class QDialog;
class QString;
class QWidget;

namespace quaddig {

// "How to play": the rules, the log and the colours, from the text that the README shows too.
// The dialog stays open beside the game; asking again brings it forward.
QDialog* showHowToPlay(QWidget* parent);
// The program's name, version, licence and what it does.
QDialog* showAbout(QWidget* parent, const QString& title);

} // namespace quaddig
