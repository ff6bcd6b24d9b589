<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>CellWidget</name>
    <message>
        <source>On</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
</context>
<context>
    <name>CheckComDialog</name>
    <message>
        <source>Check COM</source>
        <translation>Kiểm tra COM</translation>
    </message>
    <message>
        <source>Đang kiểm tra kết nối với thiết bị</source>
        <translation>Đang kiểm tra kết nối với thiết bị</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>Da tim thay thiet bi ket noi!</source>
        <translation>Đã tìm thấy thiết bị kết nối!</translation>
    </message>
    <message>
        <source>Khong tim thay thiet bi ket noi!</source>
        <translation>Không tìm thấy thiết bị kết nối!</translation>
    </message>
    <message>
        <source>Xin kiem tra lai cap ket noi, hoac nguon dien cung cap cho thiet bi.</source>
        <translation>Xin kiểm tra lại cáp kết nối, hoặc nguồn điện cung cấp cho thiết bị.</translation>
    </message>
    <message>
        <source>Thiet bi o cong %1 da bi ngat trong luc kiem tra.</source>
        <translation>Thiết bị ở cổng %1 đã bị ngắt trong lúc kiểm tra.</translation>
    </message>
    <message>
        <source>cong dang duoc mot chuong trinh khac su dung</source>
        <translation>cổng đang được một chương trình khác sử dụng</translation>
    </message>
    <message>
        <source>Khong mo duoc cong %1: %2</source>
        <translation>Không mở được cổng %1: %2</translation>
    </message>
    <message>
        <source>Hay them tai khoan nay vao nhom dialout (sudo usermod -aG dialout $USER), roi dang xuat va dang nhap lai.</source>
        <translation>Hãy thêm tài khoản này vào nhóm dialout (sudo usermod -aG dialout $USER), rồi đăng xuất và đăng nhập lại.</translation>
    </message>
</context>
<context>
    <name>DesignSurface</name>
    <message>
        <source>Design</source>
        <translation>Thiết kế</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>Caption</source>
        <translation>Chữ</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Chiều cao</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Chiều rộng</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Kích thước chữ</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>Switch Off</source>
        <translation>Tắt ô</translation>
    </message>
    <message>
        <source>Switch On</source>
        <translation>Bật ô</translation>
    </message>
    <message>
        <source>Paste Format</source>
        <translation>Dán định dạng</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Di chuyển</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Thêm dòng kịch bản</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Xóa dòng kịch bản</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Gán điểm ảnh</translation>
    </message>
</context>
<context>
    <name>ExportTarget</name>
    <message>
        <source>An export cannot be written to &quot;%1&quot;: that is the project file itself. Choose another name.</source>
        <translation>Không thể xuất vào &quot;%1&quot;: đó chính là file dự án. Hãy chọn tên khác.</translation>
    </message>
    <message>
        <source>An export cannot be written to &quot;%1&quot;: that file is the project file &quot;%2&quot;. Choose another name.</source>
        <translation>Không thể xuất vào &quot;%1&quot;: file đó là file dự án &quot;%2&quot;. Hãy chọn tên khác.</translation>
    </message>
    <message>
        <source>An export cannot be written to &quot;%1&quot;: that is the project&apos;s script file itself. Choose another name.</source>
        <translation>Không thể xuất vào &quot;%1&quot;: đó chính là file kịch bản của dự án. Hãy chọn tên khác.</translation>
    </message>
    <message>
        <source>An export cannot be written to &quot;%1&quot;: that file is the project&apos;s script file &quot;%2&quot;. Choose another name.</source>
        <translation>Không thể xuất vào &quot;%1&quot;: file đó là file kịch bản &quot;%2&quot; của dự án. Hãy chọn tên khác.</translation>
    </message>
</context>
<context>
    <name>GifAnimationWriter</name>
    <message>
        <source>a GIF picture is 1 to %1 pixels each way, not %2 x %3.</source>
        <translation>một ảnh GIF rộng và cao từ 1 đến %1 điểm ảnh, không phải %2 x %3.</translation>
    </message>
    <message>
        <source>No animation is open.</source>
        <translation>Không có ảnh động nào đang mở.</translation>
    </message>
    <message>
        <source>frame %1 is %2 x %3 pixels; the animation&apos;s frames are %4 x %5.</source>
        <translation>khung hình %1 có %2 x %3 điểm ảnh; các khung hình của ảnh động có %4 x %5.</translation>
    </message>
    <message>
        <source>an animation needs at least one frame.</source>
        <translation>một ảnh động cần ít nhất một khung hình.</translation>
    </message>
    <message>
        <source>The animation &quot;%1&quot; could not be written: %2</source>
        <translation>Không ghi được ảnh động &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the GIF encoder failed (error %1).</source>
        <translation>bộ mã hóa GIF bị lỗi (lỗi %1).</translation>
    </message>
    <message>
        <source>frame %1 has %2 colours; a GIF frame holds at most %3.</source>
        <translation>khung hình %1 có %2 màu; một khung hình GIF chứa tối đa %3 màu.</translation>
    </message>
</context>
<context>
    <name>LightingDialog</name>
    <message>
        <source>Lighting Output</source>
        <translation>Đầu ra ánh sáng</translation>
    </message>
    <message>
        <source>Patch: the pixels each cell lights</source>
        <translation>Gán điểm ảnh: các điểm ảnh mỗi ô thắp sáng</translation>
    </message>
    <message>
        <source>Pixels per cell:</source>
        <translation>Số điểm ảnh mỗi ô:</translation>
    </message>
    <message>
        <source>Set for &amp;all cells</source>
        <translation>Đặt cho &amp;mọi ô</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Ô</translation>
    </message>
    <message>
        <source>First pixel</source>
        <translation>Điểm ảnh đầu</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Số điểm ảnh</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Đầu ra</translation>
    </message>
    <message>
        <source>&amp;Protocol:</source>
        <translation>&amp;Giao thức:</translation>
    </message>
    <message>
        <source>host name or IPv4 address</source>
        <translation>tên máy hoặc địa chỉ IPv4</translation>
    </message>
    <message>
        <source>&amp;Controller:</source>
        <translation>&amp;Bộ điều khiển:</translation>
    </message>
    <message>
        <source>&amp;Multicast by universe (239.255.x.y)</source>
        <translation>&amp;Phát nhóm theo universe (239.255.x.y)</translation>
    </message>
    <message>
        <source>the protocol&apos;s own</source>
        <translation>cổng riêng của giao thức</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>&amp;Cổng:</translation>
    </message>
    <message>
        <source>First &amp;universe:</source>
        <translation>&amp;Universe đầu tiên:</translation>
    </message>
    <message>
        <source>Colour &amp;order:</source>
        <translation>&amp;Thứ tự màu:</translation>
    </message>
    <message>
        <source>&amp;Brightness limit:</source>
        <translation>Giới hạn độ &amp;sáng:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Info</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source> and </source>
        <translation> và </translation>
    </message>
    <message>
        <source>Brightwave Ver 1.0</source>
        <translation>Brightwave Phiên bản 1.0</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Mới</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>M&amp;ở</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lưu</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Lưu &amp;thành...</translation>
    </message>
    <message>
        <source>&amp;Close Project</source>
        <translation>Đó&amp;ng dự án</translation>
    </message>
    <message>
        <source>Export &amp;Picture...</source>
        <translation>Xuất ả&amp;nh...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>T&amp;hoát</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Grid Display</source>
        <translation>Hiện lưới</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Copy Format</source>
        <translation>Chép định dạng</translation>
    </message>
    <message>
        <source>Add Scrip</source>
        <translation>Thêm kịch bản</translation>
    </message>
    <message>
        <source>Delete Scrip</source>
        <translation>Xóa kịch bản</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Chạy</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Dừng</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Tạm dừng</translation>
    </message>
    <message>
        <source>&amp;Lighting Output...</source>
        <translation>Đầu ra ánh &amp;sáng...</translation>
    </message>
    <message>
        <source>St&amp;art Lighting</source>
        <translation>&amp;Bắt đầu chiếu sáng</translation>
    </message>
    <message>
        <source>Stop L&amp;ighting</source>
        <translation>Dừng chiếu s&amp;áng</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>Tù&amp;y chọn</translation>
    </message>
    <message>
        <source>Check COM</source>
        <translation>Kiểm tra COM</translation>
    </message>
    <message>
        <source>&amp;Download Firmware</source>
        <translation>&amp;Nạp phần mềm thiết bị</translation>
    </message>
    <message>
        <source>Huong dan su dung chuong trinh</source>
        <translation>Hướng dẫn sử dụng chương trình</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tệp</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Xem</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Sửa</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Chạy</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Trợ &amp;giúp</translation>
    </message>
    <message>
        <source>Toolbar1</source>
        <translation>Thanh công cụ</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Download Firmware</source>
        <translation>Nạp phần mềm thiết bị</translation>
    </message>
    <message>
        <source>Check Com</source>
        <translation>Kiểm tra COM</translation>
    </message>
    <message>
        <source>Brightwave Ver 1.0 - %1[*]</source>
        <translation>Brightwave Phiên bản 1.0 - %1[*]</translation>
    </message>
    <message>
        <source>Du an &quot;%1&quot; co thay doi chua luu. Ban co muon luu truoc khi thoat chuong trinh?</source>
        <translation>Dự án &quot;%1&quot; có thay đổi chưa lưu. Bạn có muốn lưu trước khi thoát chương trình?</translation>
    </message>
    <message>
        <source>Du an &quot;%1&quot; co thay doi chua luu. Ban co muon luu truoc khi dong du an?</source>
        <translation>Dự án &quot;%1&quot; có thay đổi chưa lưu. Bạn có muốn lưu trước khi đóng dự án?</translation>
    </message>
    <message>
        <source>Du an &quot;%1&quot; co thay doi chua luu. Ban co muon luu truoc khi tao du an moi?</source>
        <translation>Dự án &quot;%1&quot; có thay đổi chưa lưu. Bạn có muốn lưu trước khi tạo dự án mới?</translation>
    </message>
    <message>
        <source>Du an &quot;%1&quot; co thay doi chua luu. Ban co muon luu truoc khi mo du an khac?</source>
        <translation>Dự án &quot;%1&quot; có thay đổi chưa lưu. Bạn có muốn lưu trước khi mở dự án khác?</translation>
    </message>
    <message>
        <source>Khong ghi duoc ban sao phuc hoi cua du an &quot;%1&quot;; hay luu du an thuong xuyen.
%2</source>
        <translation>Không ghi được bản sao phục hồi của dự án &quot;%1&quot;; hãy lưu dự án thường xuyên.
%2</translation>
    </message>
    <message>
        <source>Khong doc duoc ban sao phuc hoi &quot;%1&quot;; ban sao duoc giu nguyen va se khong hoi lai.
%2</source>
        <translation>Không đọc được bản sao phục hồi &quot;%1&quot;; bản sao được giữ nguyên và sẽ không hỏi lại.
%2</translation>
    </message>
    <message>
        <source>Du an &quot;%1&quot; co thay doi chua luu tu lan chay truoc (ban sao luc %2). Ban co muon khoi phuc lai cac thay doi nay khong?

Restore: mo du an voi cac thay doi, chua luu.
Discard: xoa ban sao.
Later: hoi lai lan chay sau.</source>
        <translation>Dự án &quot;%1&quot; có thay đổi chưa lưu từ lần chạy trước (bản sao lúc %2). Bạn có muốn khôi phục lại các thay đổi này không?

Khôi phục: mở dự án với các thay đổi, chưa lưu.
Bỏ đi: xóa bản sao.
Để sau: hỏi lại lần chạy sau.</translation>
    </message>
    <message>
        <source>
The file %1 was changed after this copy was made (by another program or window). Restore keeps that change in the file; Save asks before it writes over it.</source>
        <translation>
File %1 đã bị thay đổi sau khi bản sao này được tạo (bởi một chương trình hoặc cửa sổ khác). Khôi phục giữ nguyên thay đổi đó trong file; Lưu sẽ hỏi trước khi ghi đè lên nó.</translation>
    </message>
    <message>
        <source>
The files %1 were changed after this copy was made (by another program or window). Restore keeps those changes in the files; Save asks before it writes over them.</source>
        <translation>
Các file %1 đã bị thay đổi sau khi bản sao này được tạo (bởi một chương trình hoặc cửa sổ khác). Khôi phục giữ nguyên các thay đổi đó trong các file; Lưu sẽ hỏi trước khi ghi đè lên chúng.</translation>
    </message>
    <message>
        <source>Khong xoa duoc ban sao phuc hoi &quot;%1&quot;: %2
Ban sao van con do va se duoc hoi lai o lan chay sau.</source>
        <translation>Không xóa được bản sao phục hồi &quot;%1&quot;: %2
Bản sao vẫn còn đó và sẽ được hỏi lại ở lần chạy sau.</translation>
    </message>
    <message>
        <source>Chuoi qua dai cho o co chieu cao %1: cac dong vuot qua be mat thiet ke. Vui long nhap chuoi ngan hon!</source>
        <translation>Chuỗi quá dài cho ô có chiều cao %1: các dòng vượt quá bề mặt thiết kế. Vui lòng nhập chuỗi ngắn hơn!</translation>
    </message>
    <message>
        <source>Dang mo du an...</source>
        <translation>Đang mở dự án...</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program or window since this project was opened or last saved. Saving writes over that change.

Overwrite: save this project over it.
Save As: save this project as new files and keep that one.
Cancel: do not save.</source>
        <translation>File %1 đã bị một chương trình hoặc cửa sổ khác thay đổi từ khi dự án này được mở hoặc lưu lần cuối. Lưu sẽ ghi đè lên thay đổi đó.

Ghi đè: lưu dự án này đè lên file đó.
Lưu thành: lưu dự án này thành các file mới và giữ file đó.
Hủy: không lưu.</translation>
    </message>
    <message>
        <source>The files %1 were changed by another program or window since this project was opened or last saved. Saving writes over those changes.

Overwrite: save this project over them.
Save As: save this project as new files and keep those.
Cancel: do not save.</source>
        <translation>Các file %1 đã bị một chương trình hoặc cửa sổ khác thay đổi từ khi dự án này được mở hoặc lưu lần cuối. Lưu sẽ ghi đè lên các thay đổi đó.

Ghi đè: lưu dự án này đè lên các file đó.
Lưu thành: lưu dự án này thành các file mới và giữ các file đó.
Hủy: không lưu.</translation>
    </message>
    <message>
        <source>Dang luu du an...</source>
        <translation>Đang lưu dự án...</translation>
    </message>
    <message>
        <source>File du an &quot;%1&quot; trung voi file kich ban cua no. Vui long chon ten file khac, vi du duoi .led!</source>
        <translation>File dự án &quot;%1&quot; trùng với file kịch bản của nó. Vui lòng chọn tên file khác, ví dụ đuôi .led!</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; da ton tai. Ban co muon ghi de len file nay khong?</source>
        <translation>File &quot;%1&quot; đã tồn tại. Bạn có muốn ghi đè lên file này không?</translation>
    </message>
    <message>
        <source>PNG picture, 1x (*.png)</source>
        <translation>Ảnh PNG, 1x (*.png)</translation>
    </message>
    <message>
        <source>PNG picture, 2x (*.png)</source>
        <translation>Ảnh PNG, 2x (*.png)</translation>
    </message>
    <message>
        <source>GIF animation (*.gif)</source>
        <translation>Ảnh động GIF (*.gif)</translation>
    </message>
    <message>
        <source>Exporting the animation...</source>
        <translation>Đang xuất ảnh động...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Export Animation</source>
        <translation>Xuất ảnh động</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Paste Format</source>
        <translation>Dán định dạng</translation>
    </message>
    <message>
        <source>Ban chua chon muc de xoa!</source>
        <translation>Bạn chưa chọn mục để xóa!</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was changed by another program or window since this project was opened or last saved. Deleting the line writes this project&apos;s script over that change. Delete the line anyway?</source>
        <translation>File &quot;%1&quot; đã bị một chương trình hoặc cửa sổ khác thay đổi từ khi dự án này được mở hoặc lưu lần cuối. Xóa dòng sẽ ghi kịch bản của dự án này đè lên thay đổi đó. Vẫn xóa dòng?</translation>
    </message>
    <message>
        <source>Dang ghi file kich ban...</source>
        <translation>Đang ghi file kịch bản...</translation>
    </message>
    <message>
        <source>Lighting: %1</source>
        <translation>Chiếu sáng: %1</translation>
    </message>
    <message>
        <source>Lighting: frames go to %1</source>
        <translation>Chiếu sáng: khung hình được gửi tới %1</translation>
    </message>
    <message>
        <source>Chua co file huong dan</source>
        <translation>Chưa có file hướng dẫn</translation>
    </message>
    <message>
        <source>Export Ani&amp;mation...</source>
        <translation>Xuất ảnh độn&amp;g...</translation>
    </message>
    <message>
        <source>Show on Sig&amp;n...</source>
        <translation>&amp;Hiển thị lên biển...</translation>
    </message>
    <message>
        <source>Stop Sho&amp;wing</source>
        <translation>Ngừng hiển thị t&amp;rên biển</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Làm lại</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Hoàn tác %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Làm lại %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was changed by another program or window since this project was opened or last saved. %2 writes this project&apos;s script over that change. Go on anyway?</source>
        <translation>File &quot;%1&quot; đã bị một chương trình hoặc cửa sổ khác thay đổi từ khi dự án này được mở hoặc lưu lần cuối. %2 sẽ ghi kịch bản của dự án này đè lên thay đổi đó. Vẫn tiếp tục?</translation>
    </message>
</context>
<context>
    <name>NewProjectWizard</name>
    <message>
        <source>Info</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Dự án mới</translation>
    </message>
    <message>
        <source>PROJECT WIZARD</source>
        <translation>TRÌNH TẠO DỰ ÁN</translation>
    </message>
    <message>
        <source>Chọn đường dẫn</source>
        <translation>Chọn đường dẫn</translation>
    </message>
    <message>
        <source>Bạn hãy nhập chuỗi hiển thị vào ô text</source>
        <translation>Bạn hãy nhập chuỗi hiển thị vào ô văn bản</translation>
    </message>
    <message>
        <source>Text1</source>
        <translation>Text1</translation>
    </message>
    <message>
        <source>Đồng ý</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>Thoát</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Cac file &quot;%1&quot; va &quot;%2&quot; da ton tai. Ban co muon ghi de len cac file nay khong?</source>
        <translation>Các file &quot;%1&quot; và &quot;%2&quot; đã tồn tại. Bạn có muốn ghi đè lên các file này không?</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; da ton tai. Ban co muon ghi de len file nay khong?</source>
        <translation>File &quot;%1&quot; đã tồn tại. Bạn có muốn ghi đè lên file này không?</translation>
    </message>
    <message>
        <source>Ban chua nhap chuoi vao o text hoac chua chon dung duong dan luu file, vui long nhap lai!</source>
        <translation>Bạn chưa nhập chuỗi vào ô văn bản hoặc chưa chọn đúng đường dẫn lưu file, vui lòng nhập lại!</translation>
    </message>
    <message>
        <source>Chuoi hien thi chi duoc toi da %1 ky tu; chuoi vua nhap co %2 ky tu, vui long nhap lai!</source>
        <translation>Chuỗi hiển thị chỉ được tối đa %1 ký tự; chuỗi vừa nhập có %2 ký tự, vui lòng nhập lại!</translation>
    </message>
    <message>
        <source>File du an &quot;%1&quot; trung voi file kich ban cua no. Vui long chon ten file khac, vi du duoi .led!</source>
        <translation>File dự án &quot;%1&quot; trùng với file kịch bản của nó. Vui lòng chọn tên file khác, ví dụ đuôi .led!</translation>
    </message>
</context>
<context>
    <name>OlaTransport</name>
    <message>
        <source>No OLA daemon (olad) is running on this computer at port %1: start OLA, and the frames go to universe %2 from then on.</source>
        <translation>Không có dịch vụ OLA (olad) nào chạy trên máy này ở cổng %1: hãy khởi động OLA, khi đó các khung hình sẽ được gửi tới universe %2.</translation>
    </message>
    <message>
        <source>The OLA daemon (olad) closed the connection; it is tried again every few seconds.</source>
        <translation>Dịch vụ OLA (olad) đã đóng kết nối; cứ vài giây chương trình sẽ thử kết nối lại.</translation>
    </message>
    <message>
        <source>OLA is not available on Windows: choose Art-Net or sACN (E1.31) output.</source>
        <translation>OLA không có trên Windows: hãy chọn đầu ra Art-Net hoặc sACN (E1.31).</translation>
    </message>
</context>
<context>
    <name>OutputSettings</name>
    <message>
        <source>Type the controller&apos;s address (a host name or an IPv4 address).</source>
        <translation>Hãy nhập địa chỉ của bộ điều khiển (tên máy hoặc địa chỉ IPv4).</translation>
    </message>
    <message>
        <source>The port is a number from 1 to 65535, not %1.</source>
        <translation>Cổng là một số từ 1 đến 65535, không phải %1.</translation>
    </message>
    <message>
        <source>The universe of %1 is a number from %2 to %3, not %4.</source>
        <translation>Universe của %1 là một số từ %2 đến %3, không phải %4.</translation>
    </message>
    <message>
        <source>The brightness limit is a percentage from 0 to 100, not %1.</source>
        <translation>Giới hạn độ sáng là một phần trăm từ 0 đến 100, không phải %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a lighting output: %2 Give one of e131://HOST[:PORT]/UNIVERSE, artnet://HOST[:PORT]/UNIVERSE, ddp://HOST[:PORT] or ola://UNIVERSE.</source>
        <translation>&quot;%1&quot; không phải là một đầu ra ánh sáng: %2 Hãy nhập một trong e131://MÁY[:CỔNG]/UNIVERSE, artnet://MÁY[:CỔNG]/UNIVERSE, ddp://MÁY[:CỔNG] hoặc ola://UNIVERSE.</translation>
    </message>
    <message>
        <source>it is not a URL.</source>
        <translation>đó không phải là một URL.</translation>
    </message>
    <message>
        <source>the protocol &quot;%1&quot; is none of e131, artnet, ddp and ola.</source>
        <translation>giao thức &quot;%1&quot; không phải e131, artnet, ddp hay ola.</translation>
    </message>
    <message>
        <source>it holds more than a host, a port and a universe.</source>
        <translation>nó chứa nhiều hơn một máy, một cổng và một universe.</translation>
    </message>
    <message>
        <source>OLA takes the universe alone, as in ola://1.</source>
        <translation>OLA chỉ nhận universe, ví dụ ola://1.</translation>
    </message>
    <message>
        <source>the port is a number from 1 to 65535.</source>
        <translation>cổng là một số từ 1 đến 65535.</translation>
    </message>
    <message>
        <source>it names no host.</source>
        <translation>nó không nêu tên máy nào.</translation>
    </message>
    <message>
        <source>DDP takes no universe.</source>
        <translation>DDP không nhận universe.</translation>
    </message>
    <message>
        <source>it names no universe.</source>
        <translation>nó không nêu universe nào.</translation>
    </message>
    <message>
        <source>the universe &quot;%1&quot; is not a whole number.</source>
        <translation>universe &quot;%1&quot; không phải là số nguyên.</translation>
    </message>
</context>
<context>
    <name>PictureWriter</name>
    <message>
        <source>The picture &quot;%1&quot; could not be written: %2</source>
        <translation>Không ghi được ảnh &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>there is no picture to write.</source>
        <translation>không có ảnh nào để ghi.</translation>
    </message>
    <message>
        <source>the PNG encoder failed.</source>
        <translation>bộ mã hóa PNG bị lỗi.</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Brightwave sign</source>
        <translation>Biển Brightwave</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The file &quot;%1&quot; could not be created: %2</source>
        <translation>Không tạo được file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1 should hold the number of cells, a whole number from 0 to %2, but holds &quot;%3&quot;.</source>
        <translation>%1 phải chứa số ô, một số nguyên từ 0 đến %2, nhưng lại chứa &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 bị trống.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a number of its type.</source>
        <translation>%1 chứa &quot;%2&quot;, không phải là một số đúng kiểu của nó.</translation>
    </message>
    <message>
        <source>row %1, which should hold cell %2, is missing.</source>
        <translation>thiếu dòng %1, dòng phải chứa ô %2.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; khong phai la file du an hop le; khong co gi bi thay doi.
%2</source>
        <translation>File &quot;%1&quot; không phải là file dự án hợp lệ; không có gì bị thay đổi.
%2</translation>
    </message>
    <message>
        <source>Khong doc duoc file kich ban &quot;%1&quot;; khong co gi bi thay doi.
%2</source>
        <translation>Không đọc được file kịch bản &quot;%1&quot;; không có gì bị thay đổi.
%2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; la file kich ban, khong phai file du an. Vui long chon file du an (.led)!</source>
        <translation>File &quot;%1&quot; là file kịch bản, không phải file dự án. Vui lòng chọn file dự án (.led)!</translation>
    </message>
    <message>
        <source> Vui long chon lai duong dan luu file!</source>
        <translation> Vui lòng chọn lại đường dẫn lưu file!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; la mot thu muc, khong phai file.</source>
        <translation>&quot;%1&quot; là một thư mục, không phải file.</translation>
    </message>
    <message>
        <source>Khong tao duoc file &quot;%1&quot;: thu muc &quot;%2&quot; khong ton tai.</source>
        <translation>Không tạo được file &quot;%1&quot;: thư mục &quot;%2&quot; không tồn tại.</translation>
    </message>
    <message>
        <source>Khong tao duoc file &quot;%1&quot;: %2.</source>
        <translation>Không tạo được file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Khong tao duoc du an tai &quot;%1&quot;. The file &quot;%2&quot; could not be created: %3</source>
        <translation>Không tạo được dự án tại &quot;%1&quot;. Không tạo được file &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Khong mo duoc file du an &quot;%1&quot;. %2</source>
        <translation>Không mở được file dự án &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Du an da duoc tao nhung chua luu duoc vao file &quot;%1&quot;. %2
Hay dung lenh Save de luu lai.</source>
        <translation>Dự án đã được tạo nhưng chưa lưu được vào file &quot;%1&quot;. %2
Hãy dùng lệnh Lưu để lưu lại.</translation>
    </message>
    <message>
        <source>Khong luu duoc du an vao file &quot;%1&quot;; file nay van giu nhu truoc khi luu.
%2</source>
        <translation>Không lưu được dự án vào file &quot;%1&quot;; file này vẫn giữ như trước khi lưu.
%2</translation>
    </message>
    <message>
        <source>Khong ghi duoc file kich ban!</source>
        <translation>Không ghi được file kịch bản!</translation>
    </message>
    <message>
        <source>File du an &quot;%1&quot; trung voi file kich ban cua no. Vui long chon ten file khac, vi du duoi .led!</source>
        <translation>File dự án &quot;%1&quot; trùng với file kịch bản của nó. Vui lòng chọn tên file khác, ví dụ đuôi .led!</translation>
    </message>
    <message>
        <source>Khong luu duoc du an vao file &quot;%1&quot;.
%2</source>
        <translation>Không lưu được dự án vào file &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>từ %1 đến %2</translation>
    </message>
    <message>
        <source>more than %1, up to %2</source>
        <translation>lớn hơn %1, tối đa %2</translation>
    </message>
    <message>
        <source>%1 holds %2, outside the values a cell takes (%3).</source>
        <translation>%1 chứa %2, nằm ngoài các giá trị một ô có thể nhận (%3).</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>Khong tao duoc thu muc &quot;%1&quot;.</source>
        <translation>Không tạo được thư mục &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Khong khoa duoc &quot;%1&quot;.</source>
        <translation>Không khóa được &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Khong ghi duoc file &quot;%1&quot;: %2</source>
        <translation>Không ghi được file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; hong hoac khong day du.</source>
        <translation>File &quot;%1&quot; bị hỏng hoặc không đầy đủ.</translation>
    </message>
</context>
<context>
    <name>SerialLink</name>
    <message>
        <source>The serial port is not open</source>
        <translation>Cổng nối tiếp chưa được mở</translation>
    </message>
</context>
<context>
    <name>SerialSettingsDialog</name>
    <message>
        <source>Option</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Setup COM Port</source>
        <translation>Thiết lập cổng COM</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>Thẻ %1</translation>
    </message>
    <message>
        <source>Chọn cổng COM</source>
        <translation>Chọn cổng COM</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
</context>
<context>
    <name>ShowOnSignDialog</name>
    <message>
        <source>Show on Sign</source>
        <translation>Hiển thị lên biển</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>Keep the proportions, centred</source>
        <translation>Giữ tỉ lệ, canh giữa</translation>
    </message>
    <message>
        <source>Stretch to fill</source>
        <translation>Kéo giãn cho đầy</translation>
    </message>
    <message>
        <source>&amp;Screen:</source>
        <translation>&amp;Màn hình:</translation>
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
        <translation>&amp;Rộng:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Cao:</translation>
    </message>
    <message>
        <source>&amp;Rotation:</source>
        <translation>&amp;Xoay:</translation>
    </message>
    <message>
        <source>&amp;Fit:</source>
        <translation>&amp;Vừa khung:</translation>
    </message>
    <message>
        <source>X and Y are the sign&apos;s top-left corner, in physical pixels of the screen, as its sending card is set.</source>
        <translation>X và Y là góc trên bên trái của biển, tính bằng điểm ảnh thật của màn hình, như đã đặt trên card phát của biển.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiển thị</translation>
    </message>
</context>
<context>
    <name>SignExport</name>
    <message>
        <source>the design is %1 x %2 pixels; a picture is at most %3 pixels each way.</source>
        <translation>thiết kế có %1 x %2 điểm ảnh; một ảnh rộng và cao tối đa %3 điểm ảnh.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be written: %2</source>
        <translation>Không ghi được ảnh &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The animation &quot;%1&quot; could not be written: %2</source>
        <translation>Không ghi được ảnh động &quot;%1&quot;: %2</translation>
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
        <translation>không thể đặt cửa sổ: phiên Wayland tự đặt các cửa sổ. Hãy chạy Brightwave trong một phiên X11, hoặc trong phiên này khi có X11 (XWayland).</translation>
    </message>
    <message>
        <source>there is no screen %1 (screens: 0 to %2).</source>
        <translation>không có màn hình %1 (các màn hình: 0 đến %2).</translation>
    </message>
    <message>
        <source>the sign&apos;s rectangle is empty (%1 × %2).</source>
        <translation>hình chữ nhật của biển rỗng (%1 × %2).</translation>
    </message>
    <message>
        <source>the rectangle %1,%2 %3 × %4 is not on screen %5, which is %6 × %7.</source>
        <translation>hình chữ nhật %1,%2 %3 × %4 không nằm trên màn hình %5, màn hình này là %6 × %7.</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Brightwave VER1.0</source>
        <translation>Brightwave Phiên bản 1.0</translation>
    </message>
    <message>
        <source>Đang tải chương trình...</source>
        <translation>Đang tải chương trình...</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>File lớn hơn %1 MB.</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Chưa có tên file.</translation>
    </message>
    <message>
        <source>The file is not open for reading.</source>
        <translation>File chưa được mở để đọc.</translation>
    </message>
    <message>
        <source>The file is not open for writing.</source>
        <translation>File chưa được mở để ghi.</translation>
    </message>
</context>
<context>
    <name>ToolBox</name>
    <message>
        <source>&amp;Chép định dạng</source>
        <translation>&amp;Chép định dạng</translation>
    </message>
    <message>
        <source>Dán định dạng</source>
        <translation>Dán định dạng</translation>
    </message>
    <message>
        <source>Tool Box</source>
        <translation>Hộp công cụ</translation>
    </message>
    <message>
        <source>Thuộc tính</source>
        <translation>Thuộc tính</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Chỉ số:</translation>
    </message>
    <message>
        <source>Chữ</source>
        <translation>Chữ</translation>
    </message>
    <message>
        <source>Chiều cao</source>
        <translation>Chiều cao</translation>
    </message>
    <message>
        <source>Chiều rộng</source>
        <translation>Chiều rộng</translation>
    </message>
    <message>
        <source>Màu </source>
        <translation>Màu </translation>
    </message>
    <message>
        <source>Kích thước chữ</source>
        <translation>Kích thước chữ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Kịch bản</source>
        <translation>Kịch bản</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Chạy</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>&amp;Xóa</source>
        <translation>&amp;Xóa</translation>
    </message>
    <message>
        <source>&amp;Thêm</source>
        <translation>&amp;Thêm</translation>
    </message>
    <message>
        <source>Vị trí kịch bản</source>
        <translation>Vị trí kịch bản</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
</context>
<context>
    <name>UdpTransport</name>
    <message>
        <source>it has no IPv4 address.</source>
        <translation>nó không có địa chỉ IPv4.</translation>
    </message>
    <message>
        <source>The controller &quot;%1&quot; was not found: %2</source>
        <translation>Không tìm thấy bộ điều khiển &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Frames to %1 could not be sent: %2</source>
        <translation>Không gửi được khung hình tới %1: %2</translation>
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
        <translation>Văn bản (*.TXT)</translation>
    </message>
    <message>
        <source>All(*.*)</source>
        <translation>Tất cả (*.*)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Thông báo</translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>Original texts</source>
        <translation>Văn bản gốc</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Ngôn ngữ</translation>
    </message>
    <message>
        <source>The windows will speak this language from the next start of Brightwave.</source>
        <translation>Các cửa sổ sẽ dùng ngôn ngữ này từ lần khởi động Brightwave tiếp theo.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A design tool for LED advertising signs. With a project file, opens it; with an export option, writes the file and ends without a window.</source>
        <translation>Công cụ thiết kế biển quảng cáo LED. Với một file dự án, chương trình mở file đó; với một tùy chọn xuất, chương trình ghi file rồi kết thúc mà không mở cửa sổ.</translation>
    </message>
    <message>
        <source>Writes the project&apos;s design as a PNG picture to &lt;file&gt;, as the design surface draws it, and ends.</source>
        <translation>Ghi thiết kế của dự án thành ảnh PNG vào &lt;file&gt;, đúng như bề mặt thiết kế vẽ nó, rồi kết thúc.</translation>
    </message>
    <message>
        <source>Writes the project&apos;s script as an animated GIF to &lt;file&gt; (one frame per entry, 100 ms each, looping forever) and ends.</source>
        <translation>Ghi kịch bản của dự án thành ảnh động GIF vào &lt;file&gt; (mỗi dòng một khung hình, mỗi khung 100 ms, lặp mãi) rồi kết thúc.</translation>
    </message>
    <message>
        <source>The picture&apos;s scale for --export-picture: 1 or 2 (1 unless given).</source>
        <translation>Tỉ lệ của ảnh cho --export-picture: 1 hoặc 2 (mặc định là 1).</translation>
    </message>
    <message>
        <source>Plays the project&apos;s script in a loop to the sign&apos;s lighting controllers, a frame every 100 ms, without a window, until ended (SIGTERM, Ctrl+C). &lt;url&gt; is e131://HOST[:PORT]/UNIVERSE (e131:///UNIVERSE: multicast), artnet://HOST[:PORT]/UNIVERSE, ddp://HOST[:PORT] or ola://UNIVERSE.</source>
        <translation>Phát lặp kịch bản của dự án tới các bộ điều khiển đèn của biển, mỗi 100 ms một khung hình, không mở cửa sổ, cho đến khi bị dừng (SIGTERM, Ctrl+C). &lt;url&gt; là e131://MÁY[:CỔNG]/UNIVERSE (e131:///UNIVERSE: phát nhóm), artnet://MÁY[:CỔNG]/UNIVERSE, ddp://MÁY[:CỔNG] hoặc ola://UNIVERSE.</translation>
    </message>
    <message>
        <source>With --stream: sends exactly &lt;n&gt; frames, then ends.</source>
        <translation>Với --stream: gửi đúng &lt;n&gt; khung hình rồi kết thúc.</translation>
    </message>
    <message>
        <source>The language of the windows and messages for this run: original (the tool&apos;s own texts), vi (Vietnamese) or en (English). Without it, the one chosen under Help &gt; Language.</source>
        <translation>Ngôn ngữ của các cửa sổ và thông báo cho lần chạy này: original (văn bản gốc của chương trình), vi (tiếng Việt) hoặc en (tiếng Anh). Nếu không có, dùng ngôn ngữ đã chọn ở Trợ giúp &gt; Ngôn ngữ.</translation>
    </message>
    <message>
        <source>The project file (.led) to open or export.</source>
        <translation>File dự án (.led) cần mở hoặc xuất.</translation>
    </message>
    <message>
        <source>the language is original, vi or en, not &quot;%1&quot;.</source>
        <translation>ngôn ngữ là original, vi hoặc en, không phải &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>name the one project file to stream, as in: brightwave --stream e131://192.168.1.50/1 shop.led</source>
        <translation>hãy nêu đúng một file dự án để phát, ví dụ: brightwave --stream e131://192.168.1.50/1 shop.led</translation>
    </message>
    <message>
        <source>give --export-picture or --export-animation, not both.</source>
        <translation>hãy dùng --export-picture hoặc --export-animation, không dùng cả hai.</translation>
    </message>
    <message>
        <source>name the one project file to export, as in: brightwave --export-picture sign.png shop.led</source>
        <translation>hãy nêu đúng một file dự án để xuất, ví dụ: brightwave --export-picture sign.png shop.led</translation>
    </message>
    <message>
        <source>the scale is 1 or 2, not &quot;%1&quot;.</source>
        <translation>tỉ lệ là 1 hoặc 2, không phải &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the number of frames is a whole number from 1 up, not &quot;%1&quot;.</source>
        <translation>số khung hình là một số nguyên từ 1 trở lên, không phải &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the signal handler could not be set up.</source>
        <translation>không cài đặt được bộ xử lý tín hiệu.</translation>
    </message>
    <message>
        <source>the frames go out again.</source>
        <translation>các khung hình lại được gửi đi.</translation>
    </message>
    <message>
        <source>--scale is for --export-picture only; an animation and the window show the design at its own size.</source>
        <translation>--scale chỉ dùng cho --export-picture; ảnh động và cửa sổ hiện thiết kế ở kích thước của nó.</translation>
    </message>
    <message>
        <source>%1 needs the name of the file to write, as in: brightwave %1 sign.%2 shop.led</source>
        <translation>%1 cần tên file để ghi, ví dụ: brightwave %1 sign.%2 shop.led</translation>
    </message>
    <message>
        <source>Shows the project on a sign without the main window: a frameless window on the rectangle X,Y,WxH (physical pixels of the screen, as the sign&apos;s sending card is set) plays the script, a frame every 100 ms, until Esc, SIGTERM or Ctrl+C.</source>
        <translation>Hiển thị dự án lên biển mà không mở cửa sổ chính: một cửa sổ không viền trên hình chữ nhật X,Y,WxH (điểm ảnh thật của màn hình, như đã đặt trên card phát của biển) chạy kịch bản, mỗi khung 100 ms, cho đến khi nhấn Esc, SIGTERM hoặc Ctrl+C.</translation>
    </message>
    <message>
        <source>With --show-on-screen: the screen, from 0 (0 unless given).</source>
        <translation>Với --show-on-screen: màn hình, đếm từ 0 (mặc định 0).</translation>
    </message>
    <message>
        <source>With --show-on-screen: turns the picture clockwise by 0, 90, 180 or 270 degrees (0 unless given).</source>
        <translation>Với --show-on-screen: xoay hình theo chiều kim đồng hồ 0, 90, 180 hoặc 270 độ (mặc định 0).</translation>
    </message>
    <message>
        <source>With --show-on-screen: stretches the design to fill the rectangle instead of keeping its proportions, centred.</source>
        <translation>Với --show-on-screen: kéo giãn thiết kế cho đầy hình chữ nhật thay vì giữ tỉ lệ và canh giữa.</translation>
    </message>
    <message>
        <source>there is no display to show the sign on (DISPLAY is not set).</source>
        <translation>không có màn hình để hiển thị biển (chưa đặt DISPLAY).</translation>
    </message>
    <message>
        <source>--show-on-screen does not go with --%1.</source>
        <translation>--show-on-screen không dùng chung với --%1.</translation>
    </message>
    <message>
        <source>name the one project file to show, as in: brightwave --show-on-screen 0,0,192x64 shop.led</source>
        <translation>hãy nêu một file dự án để hiển thị, ví dụ: brightwave --show-on-screen 0,0,192x64 shop.led</translation>
    </message>
    <message>
        <source>the sign&apos;s rectangle is X,Y,WxH in physical pixels, as in 0,0,192x64, not &quot;%1&quot;.</source>
        <translation>hình chữ nhật của biển có dạng X,Y,WxH tính bằng điểm ảnh thật, ví dụ 0,0,192x64, không phải &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the screen is a number from 0, not &quot;%1&quot;.</source>
        <translation>màn hình là một số từ 0, không phải &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the rotation is 0, 90, 180 or 270, not &quot;%1&quot;.</source>
        <translation>góc xoay là 0, 90, 180 hoặc 270, không phải &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--%1 is for --%2 only.</source>
        <translation>--%1 chỉ dùng cùng với --%2.</translation>
    </message>
</context>
<context>
    <name>msgbox</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lưu</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Save</source>
        <translation>&amp;Không lưu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Khôi phục</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Bỏ đi</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Để &amp;sau</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Ghi đè</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Lưu &amp;thành...</translation>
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
        <translation>Tràn số: %1 không phải là một số hữu hạn</translation>
    </message>
    <message>
        <source>Overflow: %1 does not fit in %2</source>
        <translation>Tràn số: %1 không vừa với %2</translation>
    </message>
    <message>
        <source>Overflow: %1 does not fit in a 32-bit float</source>
        <translation>Tràn số: %1 không vừa với số thực 32 bit</translation>
    </message>
    <message>
        <source>Overflow: &quot;%1&quot; is too large</source>
        <translation>Tràn số: &quot;%1&quot; quá lớn</translation>
    </message>
    <message>
        <source>Type mismatch: &quot;%1&quot; is not a number</source>
        <translation>Sai kiểu: &quot;%1&quot; không phải là số</translation>
    </message>
</context>
<context>
    <name>workbook</name>
    <message>
        <source>The workbook &quot;%1&quot; could not be saved: %2</source>
        <translation>Không lưu được bảng tính &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>một đường ống có tên</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>không phải file thông thường</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; could not be opened: %2</source>
        <translation>Không mở được bảng tính &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it is %1, not a file.</source>
        <translation>đó là %1, không phải file.</translation>
    </message>
    <message>
        <source>no file was named.</source>
        <translation>chưa nêu tên file nào.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>đó là một thư mục, không phải file.</translation>
    </message>
    <message>
        <source>no folder for its parts could be made beside it (%1).</source>
        <translation>không tạo được thư mục cho các phần của nó bên cạnh nó (%1).</translation>
    </message>
    <message>
        <source>no folder for its parts could be made beside it.</source>
        <translation>không tạo được thư mục cho các phần của nó bên cạnh nó.</translation>
    </message>
    <message>
        <source>no new file could be made beside it (%1).</source>
        <translation>không tạo được file mới bên cạnh nó (%1).</translation>
    </message>
    <message>
        <source>the new file could not take the place of the old one.</source>
        <translation>file mới không thay thế được file cũ.</translation>
    </message>
    <message>
        <source>the new file could not take the place of the old one (%1).</source>
        <translation>file mới không thay thế được file cũ (%1).</translation>
    </message>
    <message>
        <source>%1 holds the formula =%2 with no computed value. Open the file in a spreadsheet program and save it there: that computes the value.</source>
        <translation>%1 chứa công thức =%2 chưa có giá trị tính sẵn. Hãy mở file trong một chương trình bảng tính và lưu lại ở đó: khi đó giá trị sẽ được tính.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; could not be found.</source>
        <translation>Không tìm thấy bảng tính &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be a workbook of this tool (%2 MB).</source>
        <translation>&quot;%1&quot; quá lớn để là bảng tính của chương trình này (%2 MB).</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; could not be read: %2</source>
        <translation>Không đọc được bảng tính &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be a workbook of this tool.</source>
        <translation>&quot;%1&quot; quá lớn để là bảng tính của chương trình này.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a workbook in the old binary format (.xls), which this tool cannot read. Save it as .xlsx in a spreadsheet program first.</source>
        <translation>&quot;%1&quot; là bảng tính theo định dạng nhị phân cũ (.xls), chương trình này không đọc được. Hãy lưu nó thành .xlsx trong một chương trình bảng tính trước.</translation>
    </message>
    <message>
        <source>Row %1, column %2 is outside the worksheet of &quot;%3&quot;: rows run from 1 to %4 and columns from 1 to %5.</source>
        <translation>Dòng %1, cột %2 nằm ngoài trang tính của &quot;%3&quot;: dòng từ 1 đến %4 và cột từ 1 đến %5.</translation>
    </message>
    <message>
        <source>Overflow: a cell cannot hold %1</source>
        <translation>Tràn số: một ô không chứa được %1</translation>
    </message>
    <message>
        <source>The cell</source>
        <translation>Ô</translation>
    </message>
    <message>
        <source>No worksheet is open.</source>
        <translation>Không có trang tính nào đang mở.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is not open, so its worksheet cannot be used.</source>
        <translation>Bảng tính &quot;%1&quot; chưa được mở, nên không dùng được trang tính của nó.</translation>
    </message>
    <message>
        <source>The cell %1 of &quot;%2&quot;</source>
        <translation>Ô %1 của &quot;%2&quot;</translation>
    </message>
    <message>
        <source>A cell of &quot;%1&quot; holds at most %2 characters; the text given has %3.</source>
        <translation>Một ô của &quot;%1&quot; chứa tối đa %2 ký tự; văn bản đưa vào có %3 ký tự.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot hold more than %2 cells.</source>
        <translation>Bảng tính &quot;%1&quot; không chứa được quá %2 ô.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is not open.</source>
        <translation>Bảng tính &quot;%1&quot; chưa được mở.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no sheet %2.</source>
        <translation>Bảng tính &quot;%1&quot; không có trang tính %2.</translation>
    </message>
    <message>
        <source>Overflow: %1 does not fit in Single</source>
        <translation>Tràn số: %1 không vừa với số thực đơn</translation>
    </message>
    <message>
        <source>The text workbook &quot;%1&quot; cannot be read: %2</source>
        <translation>Không đọc được bảng tính dạng văn bản &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it is neither a workbook nor a text file.</source>
        <translation>nó không phải bảng tính cũng không phải file văn bản.</translation>
    </message>
    <message>
        <source>row %1 has more than %2 columns.</source>
        <translation>dòng %1 có nhiều hơn %2 cột.</translation>
    </message>
    <message>
        <source>the field in row %1, column %2 is longer than %3 characters.</source>
        <translation>trường ở dòng %1, cột %2 dài hơn %3 ký tự.</translation>
    </message>
    <message>
        <source>it holds more than %1 cells.</source>
        <translation>nó chứa nhiều hơn %1 ô.</translation>
    </message>
    <message>
        <source>it has more than %1 lines.</source>
        <translation>nó có nhiều hơn %1 dòng.</translation>
    </message>
    <message>
        <source>no temporary folder could be made (%1).</source>
        <translation>không tạo được thư mục tạm (%1).</translation>
    </message>
    <message>
        <source>the spreadsheet writer could not start.</source>
        <translation>bộ ghi bảng tính không khởi động được.</translation>
    </message>
    <message>
        <source>its sheet &quot;%1&quot; cannot be written under that name (%2).</source>
        <translation>không ghi được trang tính &quot;%1&quot; dưới tên đó (%2).</translation>
    </message>
    <message>
        <source>its parts could not be written (%1).</source>
        <translation>không ghi được các phần của nó (%1).</translation>
    </message>
    <message>
        <source>writing it was cut short (the disk may be full).</source>
        <translation>việc ghi bị ngắt giữa chừng (có thể đĩa đã đầy).</translation>
    </message>
    <message>
        <source>its part %1 is missing.</source>
        <translation>thiếu phần %1 của nó.</translation>
    </message>
    <message>
        <source>two of its sheets are kept in the one part %1.</source>
        <translation>hai trang tính của nó nằm chung trong một phần %1.</translation>
    </message>
    <message>
        <source>the XML of its sheet &quot;%1&quot; could not be followed.</source>
        <translation>không đọc hiểu được XML của trang tính &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>its sheet &quot;%1&quot; would hold more than %2 MB.</source>
        <translation>trang tính &quot;%1&quot; của nó sẽ lớn hơn %2 MB.</translation>
    </message>
    <message>
        <source>its sheet &quot;%1&quot; did not read back as written.</source>
        <translation>trang tính &quot;%1&quot; của nó đọc lại không giống như đã ghi.</translation>
    </message>
    <message>
        <source>its shared strings could not be added to.</source>
        <translation>không thêm được vào các chuỗi dùng chung của nó.</translation>
    </message>
    <message>
        <source>its part %1 is encrypted or compressed in a way this tool cannot copy.</source>
        <translation>phần %1 của nó được mã hóa hoặc nén theo cách chương trình này không chép được.</translation>
    </message>
    <message>
        <source>its part %1 could not be written.</source>
        <translation>không ghi được phần %1 của nó.</translation>
    </message>
    <message>
        <source>the new file could not be put together.</source>
        <translation>không ghép được file mới.</translation>
    </message>
    <message>
        <source>it would be larger than %1 MB, more than this tool can open again.</source>
        <translation>nó sẽ lớn hơn %1 MB, quá mức chương trình này có thể mở lại.</translation>
    </message>
    <message>
        <source>the new file did not read back as written.</source>
        <translation>file mới đọc lại không giống như đã ghi.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; could not be saved</source>
        <translation>Không lưu được bảng tính &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the part %1 holds a document type declaration.</source>
        <translation>phần %1 chứa một khai báo kiểu tài liệu.</translation>
    </message>
    <message>
        <source>the part %1 is not well-formed XML (line %2: %3).</source>
        <translation>phần %1 không phải XML hợp lệ (dòng %2: %3).</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters.</source>
        <translation>%1 dài hơn %2 ký tự.</translation>
    </message>
    <message>
        <source>%1 has a row numbered &quot;%2&quot;, outside the sheet.</source>
        <translation>%1 có dòng số &quot;%2&quot;, nằm ngoài trang tính.</translation>
    </message>
    <message>
        <source>%1 has a row with more than %2 cells.</source>
        <translation>%1 có một dòng nhiều hơn %2 ô.</translation>
    </message>
    <message>
        <source>%1 has the cell reference &quot;%2&quot;, outside the sheet.</source>
        <translation>%1 có tham chiếu ô &quot;%2&quot;, nằm ngoài trang tính.</translation>
    </message>
    <message>
        <source>the cell %1 of %2</source>
        <translation>ô %1 của %2</translation>
    </message>
    <message>
        <source>%1 names the shared text %2, which does not exist.</source>
        <translation>%1 trỏ tới văn bản dùng chung %2, văn bản này không tồn tại.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>%1 chứa &quot;%2&quot;, không phải là số.</translation>
    </message>
    <message>
        <source>it is a zip file with no workbook in it.</source>
        <translation>đó là một file zip không chứa bảng tính nào.</translation>
    </message>
    <message>
        <source>it has more than %1 sheets.</source>
        <translation>nó có nhiều hơn %1 trang tính.</translation>
    </message>
    <message>
        <source>the sheet &quot;%1&quot; has no part.</source>
        <translation>trang tính &quot;%1&quot; không có phần nào.</translation>
    </message>
    <message>
        <source>it holds no worksheet.</source>
        <translation>nó không chứa trang tính nào.</translation>
    </message>
    <message>
        <source>it holds more than %1 texts.</source>
        <translation>nó chứa nhiều hơn %1 văn bản.</translation>
    </message>
    <message>
        <source>a shared text</source>
        <translation>một văn bản dùng chung</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an OpenDocument file (.ods), which this tool cannot read. Save it as .xlsx in a spreadsheet program first.</source>
        <translation>&quot;%1&quot; là file OpenDocument (.ods), chương trình này không đọc được. Hãy lưu nó thành .xlsx trong một chương trình bảng tính trước.</translation>
    </message>
    <message>
        <source>the spreadsheet writer library lacks %1.</source>
        <translation>thư viện ghi bảng tính thiếu %1.</translation>
    </message>
    <message>
        <source>the spreadsheet writer library could not be loaded (%1).</source>
        <translation>không nạp được thư viện ghi bảng tính (%1).</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is damaged or not a workbook of a spreadsheet program: %2</source>
        <translation>Bảng tính &quot;%1&quot; bị hỏng hoặc không phải bảng tính của một chương trình bảng tính: %2</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is larger than this tool can open: %2</source>
        <translation>Bảng tính &quot;%1&quot; lớn hơn mức chương trình này mở được: %2</translation>
    </message>
    <message>
        <source>its zip archive is incomplete or broken.</source>
        <translation>file nén zip của nó không đầy đủ hoặc bị hỏng.</translation>
    </message>
    <message>
        <source>the list of its parts is broken.</source>
        <translation>danh sách các phần của nó bị hỏng.</translation>
    </message>
    <message>
        <source>it has more than %1 parts.</source>
        <translation>nó có nhiều hơn %1 phần.</translation>
    </message>
    <message>
        <source>the part %1 cannot be read.</source>
        <translation>không đọc được phần %1.</translation>
    </message>
    <message>
        <source>the part %1 is missing.</source>
        <translation>thiếu phần %1.</translation>
    </message>
    <message>
        <source>the part %1 is encrypted.</source>
        <translation>phần %1 bị mã hóa.</translation>
    </message>
    <message>
        <source>the part %1 uses a compression this tool cannot read.</source>
        <translation>phần %1 dùng kiểu nén chương trình này không đọc được.</translation>
    </message>
    <message>
        <source>the part %1 holds more than %2 MB.</source>
        <translation>phần %1 lớn hơn %2 MB.</translation>
    </message>
    <message>
        <source>the part %1 is truncated or corrupt.</source>
        <translation>phần %1 bị cắt cụt hoặc bị hỏng.</translation>
    </message>
    <message>
        <source>it is open in another program (a spreadsheet program, perhaps), which does not let it be replaced. Close it there and save again.</source>
        <translation>file đang được mở trong một chương trình khác (có thể là chương trình bảng tính), chương trình đó không cho thay thế nó. Hãy đóng file ở đó rồi lưu lại.</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>một thiết bị</translation>
    </message>
    <message>
        <source>it is open in another program, which does not let it be read. Close it there and open it again.</source>
        <translation>file đang được mở trong một chương trình khác, chương trình đó không cho đọc nó. Hãy đóng file ở đó rồi mở lại.</translation>
    </message>
    <message>
        <source>it is not a file.</source>
        <translation>đó không phải là file.</translation>
    </message>
    <message>
        <source>the spreadsheet writer library could not be loaded (%1: %2).</source>
        <translation>không nạp được thư viện ghi bảng tính (%1: %2).</translation>
    </message>
</context>
</TS>
