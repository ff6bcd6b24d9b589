; The Brightwave installer: the program with the Qt libraries and plugins it needs, its fonts, a Start menu
; entry, the .led project files opened by it with their own icon, and an uninstaller that takes all of it
; away again. scripts/package-windows.sh builds it:
;   makensis -DSTAGE=<folder with the program's files> -DOUTFILE=<installer> brightwave.nsi
Unicode true
; 64-bit, as the program is: it runs where the program runs, a 64-bit Windows (or wine64) only.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "x64.nsh"

!define NAME "Brightwave"
!define VERSION "1.0"
!define PROGID "Brightwave.Project"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Brightwave"

Name "${NAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${NAME}"
InstallDirRegKey HKLM "Software\${NAME}" "InstallFolder"
BrandingText "${NAME} ${VERSION}"
!define MUI_ICON "${STAGE}\brightwave.ico"
!define MUI_UNICON "${STAGE}\brightwave.ico"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\brightwave.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "${NAME} needs a 64-bit Windows." /SD IDOK
        Abort
    ${EndIf}
    SetRegView 64
FunctionEnd

Function un.onInit
    SetRegView 64
FunctionEnd

Section "Brightwave"
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    WriteRegStr HKLM "Software\${NAME}" "InstallFolder" "$INSTDIR"

    CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\brightwave.exe" "" "$INSTDIR\brightwave.exe" 0

    ; Project files open in Brightwave and show the project icon (the program's second icon).
    WriteRegStr HKLM "Software\Classes\.led" "" "${PROGID}"
    WriteRegStr HKLM "Software\Classes\${PROGID}" "" "Brightwave project"
    WriteRegStr HKLM "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\brightwave.exe,1"
    WriteRegStr HKLM "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\brightwave.exe" "%1"'
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Brightwave team"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\brightwave.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\${NAME}.lnk"
    ; The files this installer put there, one list, and the folders they were in once empty: what a user
    ; saved into the program's folder is kept.
    !include "${STAGE}\..\uninstall-files.nsh"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"

    ; The association goes only while it is still this program's.
    ReadRegStr $0 HKLM "Software\Classes\.led" ""
    StrCmp $0 "${PROGID}" 0 +2
    DeleteRegKey HKLM "Software\Classes\.led"
    DeleteRegKey HKLM "Software\Classes\${PROGID}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
    DeleteRegKey HKLM "Software\${NAME}"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
