#include "game/weapons/generic_shooter_assault.h"

#include "engine/anim/animator.h"

namespace game {

SC_DEFINE_METHODS(GenericShooter_Assault, sc::Component, SC_METHOD(GenericShooter_Assault, CheckFire),
                  SC_METHOD(GenericShooter_Assault, fire), SC_METHOD(GenericShooter_Assault, OnShoot),
                  SC_METHOD(GenericShooter_Assault, reload), SC_METHOD(GenericShooter_Assault, SetZoom),
                  SC_METHOD(GenericShooter_Assault, doRetract), SC_METHOD(GenericShooter_Assault, doNormal),
                  SC_METHOD(GenericShooter_Assault, onstart), SC_METHOD(GenericShooter_Assault, AnimExit),
                  SC_METHOD(GenericShooter_Assault, MakeReady), SC_METHOD(GenericShooter_Assault, ReloadClip),
                  SC_METHOD(GenericShooter_Assault, ejectshell), SC_METHOD(GenericShooter_Assault, deactivateShell),
                  SC_METHOD(GenericShooter_Assault, setreload));

// Interface only so far: the rifle's behaviour lands with the assault weapons work.
void GenericShooter_Assault::Awake() { myScript = this; }
void GenericShooter_Assault::Start() {}
void GenericShooter_Assault::Update() {}
void GenericShooter_Assault::CheckFire(bool) {}
void GenericShooter_Assault::fire() {}
void GenericShooter_Assault::OnShoot() {}
void GenericShooter_Assault::reload() {}
void GenericShooter_Assault::SetZoom(bool Is_ZoomState) { Is_ZoomMode = Is_ZoomState; }
void GenericShooter_Assault::doRetract() {}
void GenericShooter_Assault::doNormal() {}
void GenericShooter_Assault::onstart() {}
void GenericShooter_Assault::AnimExit() {}
void GenericShooter_Assault::MakeReady() {}
void GenericShooter_Assault::ReloadClip() {}
sc::Routine GenericShooter_Assault::CamSwitching(bool, bool) { co_return; }
sc::Routine GenericShooter_Assault::ejectshell(float) { co_return; }
sc::Routine GenericShooter_Assault::deactivateShell(float) { co_return; }
sc::Routine GenericShooter_Assault::setreload(float) { co_return; }
int GenericShooter_Assault::animCount() const { return 0; }
sc::Animator* GenericShooter_Assault::rifleAnimator() const { return GetComponent<sc::Animator>(); }
void GenericShooter_Assault::SetAnimCount(int) {}
void GenericShooter_Assault::ShowCounter(int, int) const {}

}  // namespace game
