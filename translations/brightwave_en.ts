<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CellWidget</name>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>CheckComDialog</name>
    <message>
        <source>Check COM</source>
        <translation>Check COM</translation>
    </message>
    <message>
        <source>Đang kiểm tra kết nối với thiết bị</source>
        <translation>Checking the connection to the device</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Da tim thay thiet bi ket noi!</source>
        <translation>The connected device was found!</translation>
    </message>
    <message>
        <source>Khong tim thay thiet bi ket noi!</source>
        <translation>No connected device was found!</translation>
    </message>
    <message>
        <source>Xin kiem tra lai cap ket noi, hoac nguon dien cung cap cho thiet bi.</source>
        <translation>Please check the connection cable, or the device&apos;s power supply.</translation>
    </message>
    <message>
        <source>Thiet bi o cong %1 da bi ngat trong luc kiem tra.</source>
        <translation>The device on port %1 was disconnected during the check.</translation>
    </message>
    <message>
        <source>cong dang duoc mot chuong trinh khac su dung</source>
        <translation>the port is in use by another program</translation>
    </message>
    <message>
        <source>Khong mo duoc cong %1: %2</source>
        <translation>Port %1 could not be opened: %2</translation>
    </message>
    <message>
        <source>Hay them tai khoan nay vao nhom dialout (sudo usermod -aG dialout $USER), roi dang xuat va dang nhap lai.</source>
        <translation>Add this account to the dialout group (sudo usermod -aG dialout $USER), then log out and log in again.</translation>
    </message>
</context>
<context>
    <name>DesignSurface</name>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>Caption</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Switch Off</source>
        <translation>Switch Off</translation>
    </message>
    <message>
        <source>Switch On</source>
        <translation>Switch On</translation>
    </message>
    <message>
        <source>Paste Format</source>
        <translation>Paste Format</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Add Entry</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Delete Entry</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Patch</translation>
    </message>
</context>
<context>
    <name>ExportTarget</name>
    <message>
        <source>An export cannot be written to &quot;%1&quot;: that is the project file itself. Choose another name.</source>
        <translation>An export cannot be written to &quot;%1&quot;: that is the project file itself. Choose another name.</translation>
    </message>
    <message>
        <source>An export cannot be written to &quot;%1&quot;: that file is the project file &quot;%2&quot;. Choose another name.</source>
        <translation>An export cannot be written to &quot;%1&quot;: that file is the project file &quot;%2&quot;. Choose another name.</translation>
    </message>
    <message>
        <source>An export cannot be written to &quot;%1&quot;: that is the project&apos;s script file itself. Choose another name.</source>
        <translation>An export cannot be written to &quot;%1&quot;: that is the project&apos;s script file itself. Choose another name.</translation>
    </message>
    <message>
        <source>An export cannot be written to &quot;%1&quot;: that file is the project&apos;s script file &quot;%2&quot;. Choose another name.</source>
        <translation>An export cannot be written to &quot;%1&quot;: that file is the project&apos;s script file &quot;%2&quot;. Choose another name.</translation>
    </message>
</context>
<context>
    <name>GifAnimationWriter</name>
    <message>
        <source>a GIF picture is 1 to %1 pixels each way, not %2 x %3.</source>
        <translation>a GIF picture is 1 to %1 pixels each way, not %2 x %3.</translation>
    </message>
    <message>
        <source>No animation is open.</source>
        <translation>No animation is open.</translation>
    </message>
    <message>
        <source>frame %1 is %2 x %3 pixels; the animation&apos;s frames are %4 x %5.</source>
        <translation>frame %1 is %2 x %3 pixels; the animation&apos;s frames are %4 x %5.</translation>
    </message>
    <message>
        <source>an animation needs at least one frame.</source>
        <translation>an animation needs at least one frame.</translation>
    </message>
    <message>
        <source>The animation &quot;%1&quot; could not be written: %2</source>
        <translation>The animation &quot;%1&quot; could not be written: %2</translation>
    </message>
    <message>
        <source>the GIF encoder failed (error %1).</source>
        <translation>the GIF encoder failed (error %1).</translation>
    </message>
    <message>
        <source>frame %1 has %2 colours; a GIF frame holds at most %3.</source>
        <translation>frame %1 has %2 colours; a GIF frame holds at most %3.</translation>
    </message>
</context>
<context>
    <name>LightingDialog</name>
    <message>
        <source>Lighting Output</source>
        <translation>Lighting Output</translation>
    </message>
    <message>
        <source>Patch: the pixels each cell lights</source>
        <translation>Patch: the pixels each cell lights</translation>
    </message>
    <message>
        <source>Pixels per cell:</source>
        <translation>Pixels per cell:</translation>
    </message>
    <message>
        <source>Set for &amp;all cells</source>
        <translation>Set for &amp;all cells</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cell</translation>
    </message>
    <message>
        <source>First pixel</source>
        <translation>First pixel</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>&amp;Protocol:</source>
        <translation>&amp;Protocol:</translation>
    </message>
    <message>
        <source>host name or IPv4 address</source>
        <translation>host name or IPv4 address</translation>
    </message>
    <message>
        <source>&amp;Controller:</source>
        <translation>&amp;Controller:</translation>
    </message>
    <message>
        <source>&amp;Multicast by universe (239.255.x.y)</source>
        <translation>&amp;Multicast by universe (239.255.x.y)</translation>
    </message>
    <message>
        <source>the protocol&apos;s own</source>
        <translation>the protocol&apos;s own</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>First &amp;universe:</source>
        <translation>First &amp;universe:</translation>
    </message>
    <message>
        <source>Colour &amp;order:</source>
        <translation>Colour &amp;order:</translation>
    </message>
    <message>
        <source>&amp;Brightness limit:</source>
        <translation>&amp;Brightness limit:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Info</source>
        <translation>Information</translation>
    </message>
    <message>
        <source> and </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Brightwave Ver 1.0</source>
        <translation>Brightwave Version 1.0</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>&amp;Close Project</source>
        <translation>&amp;Close Project</translation>
    </message>
    <message>
        <source>Export &amp;Picture...</source>
        <translation>Export &amp;Picture...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Grid Display</source>
        <translation>Grid Display</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Copy Format</source>
        <translation>Copy Format</translation>
    </message>
    <message>
        <source>Add Scrip</source>
        <translation>Add Script</translation>
    </message>
    <message>
        <source>Delete Scrip</source>
        <translation>Delete Script</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Go</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Lighting Output...</source>
        <translation>&amp;Lighting Output...</translation>
    </message>
    <message>
        <source>St&amp;art Lighting</source>
        <translation>St&amp;art Lighting</translation>
    </message>
    <message>
        <source>Stop L&amp;ighting</source>
        <translation>Stop L&amp;ighting</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Check COM</source>
        <translation>Check COM</translation>
    </message>
    <message>
        <source>&amp;Download Firmware</source>
        <translation>&amp;Download Firmware</translation>
    </message>
    <message>
        <source>Huong dan su dung chuong trinh</source>
        <translation>User Guide</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Toolbar1</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Download Firmware</source>
        <translation>Download Firmware</translation>
    </message>
    <message>
        <source>Check Com</source>
        <translation>Check COM</translation>
    </message>
    <message>
        <source>Brightwave Ver 1.0 - %1[*]</source>
        <translation>Brightwave Version 1.0 - %1[*]</translation>
    </message>
    <message>
        <source>Du an &quot;%1&quot; co thay doi chua luu. Ban co muon luu truoc khi thoat chuong trinh?</source>
        <translation>The project &quot;%1&quot; has unsaved changes. Do you want to save them before you exit the program?</translation>
    </message>
    <message>
        <source>Du an &quot;%1&quot; co thay doi chua luu. Ban co muon luu truoc khi dong du an?</source>
        <translation>The project &quot;%1&quot; has unsaved changes. Do you want to save them before you close the project?</translation>
    </message>
    <message>
        <source>Du an &quot;%1&quot; co thay doi chua luu. Ban co muon luu truoc khi tao du an moi?</source>
        <translation>The project &quot;%1&quot; has unsaved changes. Do you want to save them before you create a new project?</translation>
    </message>
    <message>
        <source>Du an &quot;%1&quot; co thay doi chua luu. Ban co muon luu truoc khi mo du an khac?</source>
        <translation>The project &quot;%1&quot; has unsaved changes. Do you want to save them before you open another project?</translation>
    </message>
    <message>
        <source>Khong ghi duoc ban sao phuc hoi cua du an &quot;%1&quot;; hay luu du an thuong xuyen.
%2</source>
        <translation>The recovery copy of the project &quot;%1&quot; could not be written; save the project often.
%2</translation>
    </message>
    <message>
        <source>Khong doc duoc ban sao phuc hoi &quot;%1&quot;; ban sao duoc giu nguyen va se khong hoi lai.
%2</source>
        <translation>The recovery copy &quot;%1&quot; could not be read; the copy is kept as it is and will not be offered again.
%2</translation>
    </message>
    <message>
        <source>Du an &quot;%1&quot; co thay doi chua luu tu lan chay truoc (ban sao luc %2). Ban co muon khoi phuc lai cac thay doi nay khong?

Restore: mo du an voi cac thay doi, chua luu.
Discard: xoa ban sao.
Later: hoi lai lan chay sau.</source>
        <translation>The project &quot;%1&quot; has changes from an earlier run that were not saved (copy of %2). Do you want to restore these changes?

Restore: open the project with the changes, not yet saved.
Discard: delete the copy.
Later: ask again at the next start.</translation>
    </message>
    <message>
        <source>
The file %1 was changed after this copy was made (by another program or window). Restore keeps that change in the file; Save asks before it writes over it.</source>
        <translation>
The file %1 was changed after this copy was made (by another program or window). Restore keeps that change in the file; Save asks before it writes over it.</translation>
    </message>
    <message>
        <source>
The files %1 were changed after this copy was made (by another program or window). Restore keeps those changes in the files; Save asks before it writes over them.</source>
        <translation>
The files %1 were changed after this copy was made (by another program or window). Restore keeps those changes in the files; Save asks before it writes over them.</translation>
    </message>
    <message>
        <source>Khong xoa duoc ban sao phuc hoi &quot;%1&quot;: %2
Ban sao van con do va se duoc hoi lai o lan chay sau.</source>
        <translation>The recovery copy &quot;%1&quot; could not be deleted: %2
The copy is still there and will be offered again at the next start.</translation>
    </message>
    <message>
        <source>Chuoi qua dai cho o co chieu cao %1: cac dong vuot qua be mat thiet ke. Vui long nhap chuoi ngan hon!</source>
        <translation>The string is too long for cells %1 high: its rows go beyond the design surface. Please enter a shorter string!</translation>
    </message>
    <message>
        <source>Dang mo du an...</source>
        <translation>Opening the project...</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program or window since this project was opened or last saved. Saving writes over that change.

Overwrite: save this project over it.
Save As: save this project as new files and keep that one.
Cancel: do not save.</source>
        <translation>The file %1 was changed by another program or window since this project was opened or last saved. Saving writes over that change.

Overwrite: save this project over it.
Save As: save this project as new files and keep that one.
Cancel: do not save.</translation>
    </message>
    <message>
        <source>The files %1 were changed by another program or window since this project was opened or last saved. Saving writes over those changes.

Overwrite: save this project over them.
Save As: save this project as new files and keep those.
Cancel: do not save.</source>
        <translation>The files %1 were changed by another program or window since this project was opened or last saved. Saving writes over those changes.

Overwrite: save this project over them.
Save As: save this project as new files and keep those.
Cancel: do not save.</translation>
    </message>
    <message>
        <source>Dang luu du an...</source>
        <translation>Saving the project...</translation>
    </message>
    <message>
        <source>File du an &quot;%1&quot; trung voi file kich ban cua no. Vui long chon ten file khac, vi du duoi .led!</source>
        <translation>The project file &quot;%1&quot; is the same as its script file. Please choose another file name, for example one ending in .led!</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; da ton tai. Ban co muon ghi de len file nay khong?</source>
        <translation>The file &quot;%1&quot; already exists. Do you want to write over it?</translation>
    </message>
    <message>
        <source>PNG picture, 1x (*.png)</source>
        <translation>PNG picture, 1x (*.png)</translation>
    </message>
    <message>
        <source>PNG picture, 2x (*.png)</source>
        <translation>PNG picture, 2x (*.png)</translation>
    </message>
    <message>
        <source>GIF animation (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>Exporting the animation...</source>
        <translation>Exporting the animation...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Export Animation</source>
        <translation>Export Animation</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Paste Format</source>
        <translation>Paste Format</translation>
    </message>
    <message>
        <source>Ban chua chon muc de xoa!</source>
        <translation>You have not chosen a line to delete!</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was changed by another program or window since this project was opened or last saved. Deleting the line writes this project&apos;s script over that change. Delete the line anyway?</source>
        <translation>The file &quot;%1&quot; was changed by another program or window since this project was opened or last saved. Deleting the line writes this project&apos;s script over that change. Delete the line anyway?</translation>
    </message>
    <message>
        <source>Dang ghi file kich ban...</source>
        <translation>Writing the script file...</translation>
    </message>
    <message>
        <source>Lighting: %1</source>
        <translation>Lighting: %1</translation>
    </message>
    <message>
        <source>Lighting: frames go to %1</source>
        <translation>Lighting: frames go to %1</translation>
    </message>
    <message>
        <source>Chua co file huong dan</source>
        <translation>There is no user guide yet</translation>
    </message>
    <message>
        <source>Export Ani&amp;mation...</source>
        <translation>Export Ani&amp;mation...</translation>
    </message>
    <message>
        <source>Show on Sig&amp;n...</source>
        <translation>Show on Sig&amp;n...</translation>
    </message>
    <message>
        <source>Stop Sho&amp;wing</source>
        <translation>Stop Sho&amp;wing</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was changed by another program or window since this project was opened or last saved. %2 writes this project&apos;s script over that change. Go on anyway?</source>
        <translation>The file &quot;%1&quot; was changed by another program or window since this project was opened or last saved. %2 writes this project&apos;s script over that change. Go on anyway?</translation>
    </message>
</context>
<context>
    <name>NewProjectWizard</name>
    <message>
        <source>Info</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>PROJECT WIZARD</source>
        <translation>PROJECT WIZARD</translation>
    </message>
    <message>
        <source>Chọn đường dẫn</source>
        <translation>Choose the path</translation>
    </message>
    <message>
        <source>Bạn hãy nhập chuỗi hiển thị vào ô text</source>
        <translation>Type the string to display in the text box</translation>
    </message>
    <message>
        <source>Text1</source>
        <translation>Text1</translation>
    </message>
    <message>
        <source>Đồng ý</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Thoát</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Cac file &quot;%1&quot; va &quot;%2&quot; da ton tai. Ban co muon ghi de len cac file nay khong?</source>
        <translation>The files &quot;%1&quot; and &quot;%2&quot; already exist. Do you want to write over them?</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; da ton tai. Ban co muon ghi de len file nay khong?</source>
        <translation>The file &quot;%1&quot; already exists. Do you want to write over it?</translation>
    </message>
    <message>
        <source>Ban chua nhap chuoi vao o text hoac chua chon dung duong dan luu file, vui long nhap lai!</source>
        <translation>You have not typed a string in the text box or not chosen where to save the file; please try again!</translation>
    </message>
    <message>
        <source>Chuoi hien thi chi duoc toi da %1 ky tu; chuoi vua nhap co %2 ky tu, vui long nhap lai!</source>
        <translation>The display string may hold at most %1 characters; the one you typed has %2. Please type it again!</translation>
    </message>
    <message>
        <source>File du an &quot;%1&quot; trung voi file kich ban cua no. Vui long chon ten file khac, vi du duoi .led!</source>
        <translation>The project file &quot;%1&quot; is the same as its script file. Please choose another file name, for example one ending in .led!</translation>
    </message>
</context>
<context>
    <name>OlaTransport</name>
    <message>
        <source>No OLA daemon (olad) is running on this computer at port %1: start OLA, and the frames go to universe %2 from then on.</source>
        <translation>No OLA daemon (olad) is running on this computer at port %1: start OLA, and the frames go to universe %2 from then on.</translation>
    </message>
    <message>
        <source>The OLA daemon (olad) closed the connection; it is tried again every few seconds.</source>
        <translation>The OLA daemon (olad) closed the connection; it is tried again every few seconds.</translation>
    </message>
    <message>
        <source>OLA is not available on Windows: choose Art-Net or sACN (E1.31) output.</source>
        <translation>OLA is not available on Windows: choose Art-Net or sACN (E1.31) output.</translation>
    </message>
</context>
<context>
    <name>OutputSettings</name>
    <message>
        <source>Type the controller&apos;s address (a host name or an IPv4 address).</source>
        <translation>Type the controller&apos;s address (a host name or an IPv4 address).</translation>
    </message>
    <message>
        <source>The port is a number from 1 to 65535, not %1.</source>
        <translation>The port is a number from 1 to 65535, not %1.</translation>
    </message>
    <message>
        <source>The universe of %1 is a number from %2 to %3, not %4.</source>
        <translation>The universe of %1 is a number from %2 to %3, not %4.</translation>
    </message>
    <message>
        <source>The brightness limit is a percentage from 0 to 100, not %1.</source>
        <translation>The brightness limit is a percentage from 0 to 100, not %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a lighting output: %2 Give one of e131://HOST[:PORT]/UNIVERSE, artnet://HOST[:PORT]/UNIVERSE, ddp://HOST[:PORT] or ola://UNIVERSE.</source>
        <translation>&quot;%1&quot; is not a lighting output: %2 Give one of e131://HOST[:PORT]/UNIVERSE, artnet://HOST[:PORT]/UNIVERSE, ddp://HOST[:PORT] or ola://UNIVERSE.</translation>
    </message>
    <message>
        <source>it is not a URL.</source>
        <translation>it is not a URL.</translation>
    </message>
    <message>
        <source>the protocol &quot;%1&quot; is none of e131, artnet, ddp and ola.</source>
        <translation>the protocol &quot;%1&quot; is none of e131, artnet, ddp and ola.</translation>
    </message>
    <message>
        <source>it holds more than a host, a port and a universe.</source>
        <translation>it holds more than a host, a port and a universe.</translation>
    </message>
    <message>
        <source>OLA takes the universe alone, as in ola://1.</source>
        <translation>OLA takes the universe alone, as in ola://1.</translation>
    </message>
    <message>
        <source>the port is a number from 1 to 65535.</source>
        <translation>the port is a number from 1 to 65535.</translation>
    </message>
    <message>
        <source>it names no host.</source>
        <translation>it names no host.</translation>
    </message>
    <message>
        <source>DDP takes no universe.</source>
        <translation>DDP takes no universe.</translation>
    </message>
    <message>
        <source>it names no universe.</source>
        <translation>it names no universe.</translation>
    </message>
    <message>
        <source>the universe &quot;%1&quot; is not a whole number.</source>
        <translation>the universe &quot;%1&quot; is not a whole number.</translation>
    </message>
</context>
<context>
    <name>PictureWriter</name>
    <message>
        <source>The picture &quot;%1&quot; could not be written: %2</source>
        <translation>The picture &quot;%1&quot; could not be written: %2</translation>
    </message>
    <message>
        <source>there is no picture to write.</source>
        <translation>there is no picture to write.</translation>
    </message>
    <message>
        <source>the PNG encoder failed.</source>
        <translation>the PNG encoder failed.</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Brightwave sign</source>
        <translation>Brightwave sign</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The file &quot;%1&quot; could not be created: %2</source>
        <translation>The file &quot;%1&quot; could not be created: %2</translation>
    </message>
    <message>
        <source>%1 should hold the number of cells, a whole number from 0 to %2, but holds &quot;%3&quot;.</source>
        <translation>%1 should hold the number of cells, a whole number from 0 to %2, but holds &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 is empty.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a number of its type.</source>
        <translation>%1 holds &quot;%2&quot;, which is not a number of its type.</translation>
    </message>
    <message>
        <source>row %1, which should hold cell %2, is missing.</source>
        <translation>row %1, which should hold cell %2, is missing.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; khong phai la file du an hop le; khong co gi bi thay doi.
%2</source>
        <translation>The file &quot;%1&quot; is not a valid project file; nothing was changed.
%2</translation>
    </message>
    <message>
        <source>Khong doc duoc file kich ban &quot;%1&quot;; khong co gi bi thay doi.
%2</source>
        <translation>The script file &quot;%1&quot; could not be read; nothing was changed.
%2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; la file kich ban, khong phai file du an. Vui long chon file du an (.led)!</source>
        <translation>The file &quot;%1&quot; is a script file, not a project file. Please choose a project file (.led)!</translation>
    </message>
    <message>
        <source> Vui long chon lai duong dan luu file!</source>
        <translation> Please choose where to save the file again!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; la mot thu muc, khong phai file.</source>
        <translation>&quot;%1&quot; is a folder, not a file.</translation>
    </message>
    <message>
        <source>Khong tao duoc file &quot;%1&quot;: thu muc &quot;%2&quot; khong ton tai.</source>
        <translation>The file &quot;%1&quot; could not be created: the folder &quot;%2&quot; does not exist.</translation>
    </message>
    <message>
        <source>Khong tao duoc file &quot;%1&quot;: %2.</source>
        <translation>The file &quot;%1&quot; could not be created: %2.</translation>
    </message>
    <message>
        <source>Khong tao duoc du an tai &quot;%1&quot;. The file &quot;%2&quot; could not be created: %3</source>
        <translation>The project could not be created at &quot;%1&quot;. The file &quot;%2&quot; could not be created: %3</translation>
    </message>
    <message>
        <source>Khong mo duoc file du an &quot;%1&quot;. %2</source>
        <translation>The project file &quot;%1&quot; could not be opened. %2</translation>
    </message>
    <message>
        <source>Du an da duoc tao nhung chua luu duoc vao file &quot;%1&quot;. %2
Hay dung lenh Save de luu lai.</source>
        <translation>The project was created but could not be saved to the file &quot;%1&quot;. %2
Use Save to save it again.</translation>
    </message>
    <message>
        <source>Khong luu duoc du an vao file &quot;%1&quot;; file nay van giu nhu truoc khi luu.
%2</source>
        <translation>The project could not be saved to the file &quot;%1&quot;; the file is as it was before the save.
%2</translation>
    </message>
    <message>
        <source>Khong ghi duoc file kich ban!</source>
        <translation>The script file could not be written!</translation>
    </message>
    <message>
        <source>File du an &quot;%1&quot; trung voi file kich ban cua no. Vui long chon ten file khac, vi du duoi .led!</source>
        <translation>The project file &quot;%1&quot; is the same as its script file. Please choose another file name, for example one ending in .led!</translation>
    </message>
    <message>
        <source>Khong luu duoc du an vao file &quot;%1&quot;.
%2</source>
        <translation>The project could not be saved to the file &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>more than %1, up to %2</source>
        <translation>more than %1, up to %2</translation>
    </message>
    <message>
        <source>%1 holds %2, outside the values a cell takes (%3).</source>
        <translation>%1 holds %2, outside the values a cell takes (%3).</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>Khong tao duoc thu muc &quot;%1&quot;.</source>
        <translation>The folder &quot;%1&quot; could not be created.</translation>
    </message>
    <message>
        <source>Khong khoa duoc &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; could not be locked.</translation>
    </message>
    <message>
        <source>Khong ghi duoc file &quot;%1&quot;: %2</source>
        <translation>The file &quot;%1&quot; could not be written: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; hong hoac khong day du.</source>
        <translation>The file &quot;%1&quot; is damaged or incomplete.</translation>
    </message>
</context>
<context>
    <name>SerialLink</name>
    <message>
        <source>The serial port is not open</source>
        <translation>The serial port is not open</translation>
    </message>
</context>
<context>
    <name>SerialSettingsDialog</name>
    <message>
        <source>Option</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Setup COM Port</source>
        <translation>Set Up the COM Port</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>Tab %1</translation>
    </message>
    <message>
        <source>Chọn cổng COM</source>
        <translation>Choose the COM port</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ShowOnSignDialog</name>
    <message>
        <source>Show on Sign</source>
        <translation>Show on Sign</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>Keep the proportions, centred</source>
        <translation>Keep the proportions, centred</translation>
    </message>
    <message>
        <source>Stretch to fill</source>
        <translation>Stretch to fill</translation>
    </message>
    <message>
        <source>&amp;Screen:</source>
        <translation>&amp;Screen:</translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation>&amp;X:</translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation>&amp;Y:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Height:</translation>
    </message>
    <message>
        <source>&amp;Rotation:</source>
        <translation>&amp;Rotation:</translation>
    </message>
    <message>
        <source>&amp;Fit:</source>
        <translation>&amp;Fit:</translation>
    </message>
    <message>
        <source>X and Y are the sign&apos;s top-left corner, in physical pixels of the screen, as its sending card is set.</source>
        <translation>X and Y are the sign&apos;s top-left corner, in physical pixels of the screen, as its sending card is set.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
</context>
<context>
    <name>SignExport</name>
    <message>
        <source>the design is %1 x %2 pixels; a picture is at most %3 pixels each way.</source>
        <translation>the design is %1 x %2 pixels; a picture is at most %3 pixels each way.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be written: %2</source>
        <translation>The picture &quot;%1&quot; could not be written: %2</translation>
    </message>
    <message>
        <source>The animation &quot;%1&quot; could not be written: %2</source>
        <translation>The animation &quot;%1&quot; could not be written: %2</translation>
    </message>
</context>
<context>
    <name>SignPlacement</name>
    <message>
        <source>%1 (%2 × %3)</source>
        <translation>%1 (%2 × %3)</translation>
    </message>
    <message>
        <source>the window cannot be placed: a Wayland session places windows itself. Start Brightwave in an X11 session, or in this one with X11 (XWayland) available.</source>
        <translation>the window cannot be placed: a Wayland session places windows itself. Start Brightwave in an X11 session, or in this one with X11 (XWayland) available.</translation>
    </message>
    <message>
        <source>there is no screen %1 (screens: 0 to %2).</source>
        <translation>there is no screen %1 (screens: 0 to %2).</translation>
    </message>
    <message>
        <source>the sign&apos;s rectangle is empty (%1 × %2).</source>
        <translation>the sign&apos;s rectangle is empty (%1 × %2).</translation>
    </message>
    <message>
        <source>the rectangle %1,%2 %3 × %4 is not on screen %5, which is %6 × %7.</source>
        <translation>the rectangle %1,%2 %3 × %4 is not on screen %5, which is %6 × %7.</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Brightwave VER1.0</source>
        <translation>Brightwave Version 1.0</translation>
    </message>
    <message>
        <source>Đang tải chương trình...</source>
        <translation>Loading the program...</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>The file is larger than %1 MB.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>No file name was given.</translation>
    </message>
    <message>
        <source>The file is not open for reading.</source>
        <translation>The file is not open for reading.</translation>
    </message>
    <message>
        <source>The file is not open for writing.</source>
        <translation>The file is not open for writing.</translation>
    </message>
</context>
<context>
    <name>ToolBox</name>
    <message>
        <source>&amp;Chép định dạng</source>
        <translation>&amp;Copy Format</translation>
    </message>
    <message>
        <source>Dán định dạng</source>
        <translation>Paste Format</translation>
    </message>
    <message>
        <source>Tool Box</source>
        <translation>Tool Box</translation>
    </message>
    <message>
        <source>Thuộc tính</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Index:</translation>
    </message>
    <message>
        <source>Chữ</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>Chiều cao</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Chiều rộng</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Màu </source>
        <translation>Colour </translation>
    </message>
    <message>
        <source>Kích thước chữ</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Kịch bản</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>&amp;Xóa</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Thêm</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>Vị trí kịch bản</source>
        <translation>Script position</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>UdpTransport</name>
    <message>
        <source>it has no IPv4 address.</source>
        <translation>it has no IPv4 address.</translation>
    </message>
    <message>
        <source>The controller &quot;%1&quot; was not found: %2</source>
        <translation>The controller &quot;%1&quot; was not found: %2</translation>
    </message>
    <message>
        <source>Frames to %1 could not be sent: %2</source>
        <translation>Frames to %1 could not be sent: %2</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>Brightwave (*.led)</source>
        <translation>Brightwave (*.led)</translation>
    </message>
    <message>
        <source>Text (*.TXT)</source>
        <translation>Text (*.TXT)</translation>
    </message>
    <message>
        <source>All(*.*)</source>
        <translation>All (*.*)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>Original texts</source>
        <translation>Original texts</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>The windows will speak this language from the next start of Brightwave.</source>
        <translation>The windows will speak this language from the next start of Brightwave.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A design tool for LED advertising signs. With a project file, opens it; with an export option, writes the file and ends without a window.</source>
        <translation>A design tool for LED advertising signs. With a project file, opens it; with an export option, writes the file and ends without a window.</translation>
    </message>
    <message>
        <source>Writes the project&apos;s design as a PNG picture to &lt;file&gt;, as the design surface draws it, and ends.</source>
        <translation>Writes the project&apos;s design as a PNG picture to &lt;file&gt;, as the design surface draws it, and ends.</translation>
    </message>
    <message>
        <source>Writes the project&apos;s script as an animated GIF to &lt;file&gt; (one frame per entry, 100 ms each, looping forever) and ends.</source>
        <translation>Writes the project&apos;s script as an animated GIF to &lt;file&gt; (one frame per entry, 100 ms each, looping forever) and ends.</translation>
    </message>
    <message>
        <source>The picture&apos;s scale for --export-picture: 1 or 2 (1 unless given).</source>
        <translation>The picture&apos;s scale for --export-picture: 1 or 2 (1 unless given).</translation>
    </message>
    <message>
        <source>Plays the project&apos;s script in a loop to the sign&apos;s lighting controllers, a frame every 100 ms, without a window, until ended (SIGTERM, Ctrl+C). &lt;url&gt; is e131://HOST[:PORT]/UNIVERSE (e131:///UNIVERSE: multicast), artnet://HOST[:PORT]/UNIVERSE, ddp://HOST[:PORT] or ola://UNIVERSE.</source>
        <translation>Plays the project&apos;s script in a loop to the sign&apos;s lighting controllers, a frame every 100 ms, without a window, until ended (SIGTERM, Ctrl+C). &lt;url&gt; is e131://HOST[:PORT]/UNIVERSE (e131:///UNIVERSE: multicast), artnet://HOST[:PORT]/UNIVERSE, ddp://HOST[:PORT] or ola://UNIVERSE.</translation>
    </message>
    <message>
        <source>With --stream: sends exactly &lt;n&gt; frames, then ends.</source>
        <translation>With --stream: sends exactly &lt;n&gt; frames, then ends.</translation>
    </message>
    <message>
        <source>The language of the windows and messages for this run: original (the tool&apos;s own texts), vi (Vietnamese) or en (English). Without it, the one chosen under Help &gt; Language.</source>
        <translation>The language of the windows and messages for this run: original (the tool&apos;s own texts), vi (Vietnamese) or en (English). Without it, the one chosen under Help &gt; Language.</translation>
    </message>
    <message>
        <source>The project file (.led) to open or export.</source>
        <translation>The project file (.led) to open or export.</translation>
    </message>
    <message>
        <source>the language is original, vi or en, not &quot;%1&quot;.</source>
        <translation>the language is original, vi or en, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>name the one project file to stream, as in: brightwave --stream e131://192.168.1.50/1 shop.led</source>
        <translation>name the one project file to stream, as in: brightwave --stream e131://192.168.1.50/1 shop.led</translation>
    </message>
    <message>
        <source>give --export-picture or --export-animation, not both.</source>
        <translation>give --export-picture or --export-animation, not both.</translation>
    </message>
    <message>
        <source>name the one project file to export, as in: brightwave --export-picture sign.png shop.led</source>
        <translation>name the one project file to export, as in: brightwave --export-picture sign.png shop.led</translation>
    </message>
    <message>
        <source>the scale is 1 or 2, not &quot;%1&quot;.</source>
        <translation>the scale is 1 or 2, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the number of frames is a whole number from 1 up, not &quot;%1&quot;.</source>
        <translation>the number of frames is a whole number from 1 up, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the signal handler could not be set up.</source>
        <translation>the signal handler could not be set up.</translation>
    </message>
    <message>
        <source>the frames go out again.</source>
        <translation>the frames go out again.</translation>
    </message>
    <message>
        <source>--scale is for --export-picture only; an animation and the window show the design at its own size.</source>
        <translation>--scale is for --export-picture only; an animation and the window show the design at its own size.</translation>
    </message>
    <message>
        <source>%1 needs the name of the file to write, as in: brightwave %1 sign.%2 shop.led</source>
        <translation>%1 needs the name of the file to write, as in: brightwave %1 sign.%2 shop.led</translation>
    </message>
    <message>
        <source>Shows the project on a sign without the main window: a frameless window on the rectangle X,Y,WxH (physical pixels of the screen, as the sign&apos;s sending card is set) plays the script, a frame every 100 ms, until Esc, SIGTERM or Ctrl+C.</source>
        <translation>Shows the project on a sign without the main window: a frameless window on the rectangle X,Y,WxH (physical pixels of the screen, as the sign&apos;s sending card is set) plays the script, a frame every 100 ms, until Esc, SIGTERM or Ctrl+C.</translation>
    </message>
    <message>
        <source>With --show-on-screen: the screen, from 0 (0 unless given).</source>
        <translation>With --show-on-screen: the screen, from 0 (0 unless given).</translation>
    </message>
    <message>
        <source>With --show-on-screen: turns the picture clockwise by 0, 90, 180 or 270 degrees (0 unless given).</source>
        <translation>With --show-on-screen: turns the picture clockwise by 0, 90, 180 or 270 degrees (0 unless given).</translation>
    </message>
    <message>
        <source>With --show-on-screen: stretches the design to fill the rectangle instead of keeping its proportions, centred.</source>
        <translation>With --show-on-screen: stretches the design to fill the rectangle instead of keeping its proportions, centred.</translation>
    </message>
    <message>
        <source>there is no display to show the sign on (DISPLAY is not set).</source>
        <translation>there is no display to show the sign on (DISPLAY is not set).</translation>
    </message>
    <message>
        <source>--show-on-screen does not go with --%1.</source>
        <translation>--show-on-screen does not go with --%1.</translation>
    </message>
    <message>
        <source>name the one project file to show, as in: brightwave --show-on-screen 0,0,192x64 shop.led</source>
        <translation>name the one project file to show, as in: brightwave --show-on-screen 0,0,192x64 shop.led</translation>
    </message>
    <message>
        <source>the sign&apos;s rectangle is X,Y,WxH in physical pixels, as in 0,0,192x64, not &quot;%1&quot;.</source>
        <translation>the sign&apos;s rectangle is X,Y,WxH in physical pixels, as in 0,0,192x64, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the screen is a number from 0, not &quot;%1&quot;.</source>
        <translation>the screen is a number from 0, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the rotation is 0, 90, 180 or 270, not &quot;%1&quot;.</source>
        <translation>the rotation is 0, 90, 180 or 270, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--%1 is for --%2 only.</source>
        <translation>--%1 is for --%2 only.</translation>
    </message>
</context>
<context>
    <name>msgbox</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Save</source>
        <translation>&amp;Don&apos;t Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Later</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Overwrite</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Brightwave</source>
        <translation>Brightwave</translation>
    </message>
</context>
<context>
    <name>numbers</name>
    <message>
        <source>Overflow: %1 is not a finite number</source>
        <translation>Overflow: %1 is not a finite number</translation>
    </message>
    <message>
        <source>Overflow: %1 does not fit in %2</source>
        <translation>Overflow: %1 does not fit in %2</translation>
    </message>
    <message>
        <source>Overflow: %1 does not fit in a 32-bit float</source>
        <translation>Overflow: %1 does not fit in a 32-bit float</translation>
    </message>
    <message>
        <source>Overflow: &quot;%1&quot; is too large</source>
        <translation>Overflow: &quot;%1&quot; is too large</translation>
    </message>
    <message>
        <source>Type mismatch: &quot;%1&quot; is not a number</source>
        <translation>Type mismatch: &quot;%1&quot; is not a number</translation>
    </message>
</context>
<context>
    <name>workbook</name>
    <message>
        <source>The workbook &quot;%1&quot; could not be saved: %2</source>
        <translation>The workbook &quot;%1&quot; could not be saved: %2</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>a named pipe</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; could not be opened: %2</source>
        <translation>The workbook &quot;%1&quot; could not be opened: %2</translation>
    </message>
    <message>
        <source>it is %1, not a file.</source>
        <translation>it is %1, not a file.</translation>
    </message>
    <message>
        <source>no file was named.</source>
        <translation>no file was named.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>it is a folder, not a file.</translation>
    </message>
    <message>
        <source>no folder for its parts could be made beside it (%1).</source>
        <translation>no folder for its parts could be made beside it (%1).</translation>
    </message>
    <message>
        <source>no folder for its parts could be made beside it.</source>
        <translation>no folder for its parts could be made beside it.</translation>
    </message>
    <message>
        <source>no new file could be made beside it (%1).</source>
        <translation>no new file could be made beside it (%1).</translation>
    </message>
    <message>
        <source>the new file could not take the place of the old one.</source>
        <translation>the new file could not take the place of the old one.</translation>
    </message>
    <message>
        <source>the new file could not take the place of the old one (%1).</source>
        <translation>the new file could not take the place of the old one (%1).</translation>
    </message>
    <message>
        <source>%1 holds the formula =%2 with no computed value. Open the file in a spreadsheet program and save it there: that computes the value.</source>
        <translation>%1 holds the formula =%2 with no computed value. Open the file in a spreadsheet program and save it there: that computes the value.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; could not be found.</source>
        <translation>The workbook &quot;%1&quot; could not be found.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be a workbook of this tool (%2 MB).</source>
        <translation>&quot;%1&quot; is too large to be a workbook of this tool (%2 MB).</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; could not be read: %2</source>
        <translation>The workbook &quot;%1&quot; could not be read: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be a workbook of this tool.</source>
        <translation>&quot;%1&quot; is too large to be a workbook of this tool.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a workbook in the old binary format (.xls), which this tool cannot read. Save it as .xlsx in a spreadsheet program first.</source>
        <translation>&quot;%1&quot; is a workbook in the old binary format (.xls), which this tool cannot read. Save it as .xlsx in a spreadsheet program first.</translation>
    </message>
    <message>
        <source>Row %1, column %2 is outside the worksheet of &quot;%3&quot;: rows run from 1 to %4 and columns from 1 to %5.</source>
        <translation>Row %1, column %2 is outside the worksheet of &quot;%3&quot;: rows run from 1 to %4 and columns from 1 to %5.</translation>
    </message>
    <message>
        <source>Overflow: a cell cannot hold %1</source>
        <translation>Overflow: a cell cannot hold %1</translation>
    </message>
    <message>
        <source>The cell</source>
        <translation>The cell</translation>
    </message>
    <message>
        <source>No worksheet is open.</source>
        <translation>No worksheet is open.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is not open, so its worksheet cannot be used.</source>
        <translation>The workbook &quot;%1&quot; is not open, so its worksheet cannot be used.</translation>
    </message>
    <message>
        <source>The cell %1 of &quot;%2&quot;</source>
        <translation>The cell %1 of &quot;%2&quot;</translation>
    </message>
    <message>
        <source>A cell of &quot;%1&quot; holds at most %2 characters; the text given has %3.</source>
        <translation>A cell of &quot;%1&quot; holds at most %2 characters; the text given has %3.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot hold more than %2 cells.</source>
        <translation>The workbook &quot;%1&quot; cannot hold more than %2 cells.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is not open.</source>
        <translation>The workbook &quot;%1&quot; is not open.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no sheet %2.</source>
        <translation>The workbook &quot;%1&quot; has no sheet %2.</translation>
    </message>
    <message>
        <source>Overflow: %1 does not fit in Single</source>
        <translation>Overflow: %1 does not fit in Single</translation>
    </message>
    <message>
        <source>The text workbook &quot;%1&quot; cannot be read: %2</source>
        <translation>The text workbook &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>it is neither a workbook nor a text file.</source>
        <translation>it is neither a workbook nor a text file.</translation>
    </message>
    <message>
        <source>row %1 has more than %2 columns.</source>
        <translation>row %1 has more than %2 columns.</translation>
    </message>
    <message>
        <source>the field in row %1, column %2 is longer than %3 characters.</source>
        <translation>the field in row %1, column %2 is longer than %3 characters.</translation>
    </message>
    <message>
        <source>it holds more than %1 cells.</source>
        <translation>it holds more than %1 cells.</translation>
    </message>
    <message>
        <source>it has more than %1 lines.</source>
        <translation>it has more than %1 lines.</translation>
    </message>
    <message>
        <source>no temporary folder could be made (%1).</source>
        <translation>no temporary folder could be made (%1).</translation>
    </message>
    <message>
        <source>the spreadsheet writer could not start.</source>
        <translation>the spreadsheet writer could not start.</translation>
    </message>
    <message>
        <source>its sheet &quot;%1&quot; cannot be written under that name (%2).</source>
        <translation>its sheet &quot;%1&quot; cannot be written under that name (%2).</translation>
    </message>
    <message>
        <source>its parts could not be written (%1).</source>
        <translation>its parts could not be written (%1).</translation>
    </message>
    <message>
        <source>writing it was cut short (the disk may be full).</source>
        <translation>writing it was cut short (the disk may be full).</translation>
    </message>
    <message>
        <source>its part %1 is missing.</source>
        <translation>its part %1 is missing.</translation>
    </message>
    <message>
        <source>two of its sheets are kept in the one part %1.</source>
        <translation>two of its sheets are kept in the one part %1.</translation>
    </message>
    <message>
        <source>the XML of its sheet &quot;%1&quot; could not be followed.</source>
        <translation>the XML of its sheet &quot;%1&quot; could not be followed.</translation>
    </message>
    <message>
        <source>its sheet &quot;%1&quot; would hold more than %2 MB.</source>
        <translation>its sheet &quot;%1&quot; would hold more than %2 MB.</translation>
    </message>
    <message>
        <source>its sheet &quot;%1&quot; did not read back as written.</source>
        <translation>its sheet &quot;%1&quot; did not read back as written.</translation>
    </message>
    <message>
        <source>its shared strings could not be added to.</source>
        <translation>its shared strings could not be added to.</translation>
    </message>
    <message>
        <source>its part %1 is encrypted or compressed in a way this tool cannot copy.</source>
        <translation>its part %1 is encrypted or compressed in a way this tool cannot copy.</translation>
    </message>
    <message>
        <source>its part %1 could not be written.</source>
        <translation>its part %1 could not be written.</translation>
    </message>
    <message>
        <source>the new file could not be put together.</source>
        <translation>the new file could not be put together.</translation>
    </message>
    <message>
        <source>it would be larger than %1 MB, more than this tool can open again.</source>
        <translation>it would be larger than %1 MB, more than this tool can open again.</translation>
    </message>
    <message>
        <source>the new file did not read back as written.</source>
        <translation>the new file did not read back as written.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; could not be saved</source>
        <translation>The workbook &quot;%1&quot; could not be saved</translation>
    </message>
    <message>
        <source>the part %1 holds a document type declaration.</source>
        <translation>the part %1 holds a document type declaration.</translation>
    </message>
    <message>
        <source>the part %1 is not well-formed XML (line %2: %3).</source>
        <translation>the part %1 is not well-formed XML (line %2: %3).</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters.</source>
        <translation>%1 is longer than %2 characters.</translation>
    </message>
    <message>
        <source>%1 has a row numbered &quot;%2&quot;, outside the sheet.</source>
        <translation>%1 has a row numbered &quot;%2&quot;, outside the sheet.</translation>
    </message>
    <message>
        <source>%1 has a row with more than %2 cells.</source>
        <translation>%1 has a row with more than %2 cells.</translation>
    </message>
    <message>
        <source>%1 has the cell reference &quot;%2&quot;, outside the sheet.</source>
        <translation>%1 has the cell reference &quot;%2&quot;, outside the sheet.</translation>
    </message>
    <message>
        <source>the cell %1 of %2</source>
        <translation>the cell %1 of %2</translation>
    </message>
    <message>
        <source>%1 names the shared text %2, which does not exist.</source>
        <translation>%1 names the shared text %2, which does not exist.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>%1 holds &quot;%2&quot;, which is not a number.</translation>
    </message>
    <message>
        <source>it is a zip file with no workbook in it.</source>
        <translation>it is a zip file with no workbook in it.</translation>
    </message>
    <message>
        <source>it has more than %1 sheets.</source>
        <translation>it has more than %1 sheets.</translation>
    </message>
    <message>
        <source>the sheet &quot;%1&quot; has no part.</source>
        <translation>the sheet &quot;%1&quot; has no part.</translation>
    </message>
    <message>
        <source>it holds no worksheet.</source>
        <translation>it holds no worksheet.</translation>
    </message>
    <message>
        <source>it holds more than %1 texts.</source>
        <translation>it holds more than %1 texts.</translation>
    </message>
    <message>
        <source>a shared text</source>
        <translation>a shared text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an OpenDocument file (.ods), which this tool cannot read. Save it as .xlsx in a spreadsheet program first.</source>
        <translation>&quot;%1&quot; is an OpenDocument file (.ods), which this tool cannot read. Save it as .xlsx in a spreadsheet program first.</translation>
    </message>
    <message>
        <source>the spreadsheet writer library lacks %1.</source>
        <translation>the spreadsheet writer library lacks %1.</translation>
    </message>
    <message>
        <source>the spreadsheet writer library could not be loaded (%1).</source>
        <translation>the spreadsheet writer library could not be loaded (%1).</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is damaged or not a workbook of a spreadsheet program: %2</source>
        <translation>The workbook &quot;%1&quot; is damaged or not a workbook of a spreadsheet program: %2</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is larger than this tool can open: %2</source>
        <translation>The workbook &quot;%1&quot; is larger than this tool can open: %2</translation>
    </message>
    <message>
        <source>its zip archive is incomplete or broken.</source>
        <translation>its zip archive is incomplete or broken.</translation>
    </message>
    <message>
        <source>the list of its parts is broken.</source>
        <translation>the list of its parts is broken.</translation>
    </message>
    <message>
        <source>it has more than %1 parts.</source>
        <translation>it has more than %1 parts.</translation>
    </message>
    <message>
        <source>the part %1 cannot be read.</source>
        <translation>the part %1 cannot be read.</translation>
    </message>
    <message>
        <source>the part %1 is missing.</source>
        <translation>the part %1 is missing.</translation>
    </message>
    <message>
        <source>the part %1 is encrypted.</source>
        <translation>the part %1 is encrypted.</translation>
    </message>
    <message>
        <source>the part %1 uses a compression this tool cannot read.</source>
        <translation>the part %1 uses a compression this tool cannot read.</translation>
    </message>
    <message>
        <source>the part %1 holds more than %2 MB.</source>
        <translation>the part %1 holds more than %2 MB.</translation>
    </message>
    <message>
        <source>the part %1 is truncated or corrupt.</source>
        <translation>the part %1 is truncated or corrupt.</translation>
    </message>
    <message>
        <source>it is open in another program (a spreadsheet program, perhaps), which does not let it be replaced. Close it there and save again.</source>
        <translation>it is open in another program (a spreadsheet program, perhaps), which does not let it be replaced. Close it there and save again.</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>it is open in another program, which does not let it be read. Close it there and open it again.</source>
        <translation>it is open in another program, which does not let it be read. Close it there and open it again.</translation>
    </message>
    <message>
        <source>it is not a file.</source>
        <translation>it is not a file.</translation>
    </message>
    <message>
        <source>the spreadsheet writer library could not be loaded (%1: %2).</source>
        <translation>the spreadsheet writer library could not be loaded (%1: %2).</translation>
    </message>
</context>
</TS>
