#pragma once

#include "account/sign_in/auth_provider.h"
#include "engine/instance.h"
#include "kits/sign_in/apple_sign_in_kit.h"

// Refuses everything, as this is no Apple device. Its sign-in never ends, so no screen offers it.
class AppleAuth : public IAuthProvider {
 public:
  void Init() override;
  void SignIn() override { Init(); }
  void SignOut() override;
  void Disconnect() override;
  void SignInToFirebase(VoidCallback onSuccess, StringCallback onFailed) override;
  void LinkToFirebase(VoidCallback onSuccess, LinkFailed onFailed) override;
  void EnableDebugLogging(bool) override;
};

// Gives Apple's kit, where there is one, its turn in every frame.
class AppleAuthPump : public Component, public InstancerPersistant<AppleAuthPump> {
  Q_OBJECT

 private:
  void OnStart() override { manager_ = AppleSignInKit::Create(); }
  void Update() override {
    if (manager_) manager_->Update();
  }
  bool Resting() const override { return !manager_; }

  std::unique_ptr<AppleSignInKit> manager_;
};
