// A secondary window drawn from a model: after every entry into the game and
// every round of event processing it shows or hides itself from the model's
// Visible flag and repaints.
//
// The options dialog plugs in the same way as the two message windows: its
// widget (ui/OpcoesWindow.h) derives from QWidget and SyncedWindow, is built
// as OpcoesWindow(Frmmain& f, DesktopPlatform& plat, QWidget* owner), follows
// f.opcoes.Visible in syncFromModel(), sends every click and mouse event
// through plat.dispatch(), and is registered with TableWindow::addWindow().
// src/app/main.cpp creates it as soon as that header exists.
#pragma once

namespace dv {

class SyncedWindow {
  public:
    virtual ~SyncedWindow() = default;
    virtual void syncFromModel() = 0;
};

}  // namespace dv
