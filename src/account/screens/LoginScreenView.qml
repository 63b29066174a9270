pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Account

Mirrored {
    id: view

    required property LoginScreen self

    LanternGround {}

    // Drawn for a tall phone, and made smaller as a whole in a lower window. A wide one has the
    // logo beside the panels.
    Item {
        id: stage

        readonly property real panelsHeight: 650

        anchors.centerIn: parent
        width: Device.landscape ? 940 : 470
        height: Device.landscape ? panelsHeight : 960
        scale: Math.min(1, view.width / width, view.height / (height + 20))

        Picture {
            objectName: "LoginLogo"
            x: (Device.landscape && Tr.arabic ? 470 : 0) + (470 - width) / 2
            y: Device.landscape ? (stage.height - height) / 2 : 30
            width: 340
            height: 272
            name: Tr.arabic ? "brand/logo_ar" : "brand/logo_en"
        }

        Item {
            x: Device.landscape && !Tr.arabic ? 470 : 0
            y: stage.height - height
            width: 470
            height: stage.panelsHeight

            Fading {
                objectName: "MainLoginScreen"
                panel: view.self.mainLoginScreen
                rise: 100

                content: Component {
                    LoginMainPanel { screen: view.self }
                }
            }

            Fading {
                objectName: "EmailLoginScreen"
                panel: view.self.emailLoginScreen
                rise: 100

                content: Component {
                    LoginForm {
                        icon: "icons/mail"
                        title: Tr.text("Login-Email-Title")

                        FormField {
                            objectName: "EmailInput"
                            field: view.self.emailInput
                            icon: "icons/quiet/mail"
                            hint: Tr.text("Email-Hint")
                            onAccepted: view.self.passwordInput.focusRequested()
                        }
                        FormField {
                            objectName: "PasswordInput"
                            field: view.self.passwordInput
                            icon: "icons/quiet/lock"
                            hint: Tr.text("Password-Hint")
                            onAccepted: view.self.SubmitEmailForm()
                        }
                        SlabButton {
                            objectName: "FormSubmit"
                            width: parent.width
                            text: Tr.text("Login-Submit")
                            onClicked: view.self.SubmitEmailForm()
                        }
                        TextLink {
                            objectName: "ForgetPasswordButton"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: Tr.text("Login-Forgot")
                            onClicked: view.self.ShowReset()
                        }
                        Divider { width: parent.width; size: Theme.small; text: Tr.text("Login-Or") }
                        ProviderButtons { screen: view.self }
                    }
                }
            }

            Fading {
                objectName: "ResetPasswordScreen"
                panel: view.self.resetPasswordScreen
                rise: 100

                content: Component {
                    LoginForm {
                        icon: "icons/key"
                        title: Tr.text("Reset-Password-Title")
                        message: Tr.text("Reset-Password-Message")

                        FormField {
                            objectName: "EmailToReset"
                            field: view.self.emailToReset
                            icon: "icons/quiet/mail"
                            hint: Tr.text("Email-Hint")
                            onAccepted: view.self.ResetPassword()
                        }
                        SlabButton {
                            objectName: "ResetBttn"
                            width: parent.width
                            text: Tr.text("Reset-Password-Send")
                            onClicked: view.self.ResetPassword()
                        }
                    }
                }
            }

            Fading {
                objectName: "EmailRegistrationScreen"
                panel: view.self.emailRegistrationScreen
                rise: 100

                content: Component {
                    LoginForm {
                        icon: "icons/profile"
                        title: Tr.text("Register-Title")

                        FormField { icon: "icons/quiet/profile"; hint: Tr.text("Name-Hint") }
                        FormField { icon: "icons/quiet/mail"; hint: Tr.text("Email-Hint") }
                        FormField {
                            field: InputField { contentType: InputField.Password }
                            icon: "icons/quiet/lock"
                            hint: Tr.text("Password-Hint")
                        }
                        SlabButton { width: parent.width; enabled: false; text: Tr.text("Submit") }
                        Divider { width: parent.width; size: Theme.small; text: Tr.text("Login-Or") }
                        ProviderButtons { screen: view.self }
                    }
                }
            }
        }
    }

    IconButton {
        objectName: "BackButton"
        anchors { left: parent.left; top: parent.top; margins: Theme.margin }
        anchors.topMargin: Theme.margin + Device.safeTop
        visible: view.self.emailLoginScreen.open || view.self.resetPasswordScreen.open
        size: 50
        tone: Theme.brass
        icon: "widgets/back"
        directional: true
        onClicked: view.self.GoBack()
    }
}
