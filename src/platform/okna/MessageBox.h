#pragma once
// The message layer's boxes on screen: QMessageBox with the Czech buttons, installed as the
// layer's default answerer when the main window is made.
namespace platform {
void InstalujMessageBox();
}
