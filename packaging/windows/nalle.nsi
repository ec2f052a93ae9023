; The Windows installer, nalle-VERSION-setup.exe, made by scripts/build_windows.sh with
; Debian's NSIS from the same folder the zip is made of:
;   makensis -INPUTCHARSET UTF8 -DVERSION=VERSION -DSTAGE=FOLDER -DICON=nalle.ico
;            -DSIZE_KB=N -DOUTFILE=nalle-VERSION-setup.exe nalle.nsi
; For the current user, without administrator rights: the program into
; %LOCALAPPDATA%\Programs\Nalle, an entry in the user's Start menu and in the list of
; installed apps, with an uninstaller. /S installs (and uninstalls) without a word.
; Uninstalling removes the program and its entries; the games kept in %LOCALAPPDATA%\nalle
; are the player's and stay, as the Debian package leaves them too.
; 64-bit, as the programs: Windows 10 and 11 on x64 (and Wine without its 32-bit half).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true
ManifestSupportedOS Win10

!include MUI2.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\fi.nalle.Nalle"

Name "Nalle"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Nalle"
ShowInstDetails nevershow
ShowUninstDetails nevershow
BrandingText "nalle ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "nalle"
VIAddVersionKey /LANG=0 "CompanyName" "nalle"
VIAddVersionKey /LANG=0 "FileDescription" "nalle ${VERSION}: asennus / setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (c) 2026 The nalle developers (MIT)"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\nalle.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\LUEMINUT.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; Finnish first: the installer speaks it unless Windows' own language is English.
!insertmacro MUI_LANGUAGE "Finnish"
!insertmacro MUI_LANGUAGE "English"

Section
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File "${STAGE}\nalle.exe"
    File "${STAGE}\nalle-cli.exe"
    File "${STAGE}\LUEMINUT.txt"
    SetOutPath "$INSTDIR\licences"
    File "${STAGE}\licences\*.txt"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Nalle.lnk" "$INSTDIR\nalle.exe" "" "$INSTDIR\nalle.exe" 0
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Nalle"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "nalle"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\nalle.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; What the installer put there, by name: a folder the player chose may hold other files.
Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Nalle.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    Delete "$INSTDIR\nalle.exe"
    Delete "$INSTDIR\nalle-cli.exe"
    Delete "$INSTDIR\LUEMINUT.txt"
    Delete "$INSTDIR\licences\*.txt"
    RMDir "$INSTDIR\licences"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
SectionEnd
