<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation type="vanished">&amp;Chọn tất cả</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation type="vanished">&amp;Tăng</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation type="vanished">&amp;Giảm</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation type="vanished">&amp;Thêm vào màu tự chọn</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation type="vanished">Màu &amp;cơ bản</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation type="vanished">Màu tự c&amp;họn</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation type="vanished">Xanh lá:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation type="vanished">&amp;HTML:</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation type="vanished">Lấy màu trên &amp;màn hình</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation type="vanished">Đỏ:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation type="vanished">Bão hòa:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation type="vanished">Độ sáng:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation type="vanished">Độ trong suốt:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation type="vanished">Xanh dương:</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation type="vanished">Con trỏ ở %1, %2
Nhấn ESC để hủy</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation type="vanished">Sắc độ:</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation type="vanished">Chọn màu</translation>
    </message>
</context>
<context>
    <name>QComboBox</name>
    <message>
        <source>False</source>
        <translation type="vanished">Sai</translation>
    </message>
    <message>
        <source>Open the combo box selection popup</source>
        <translation type="vanished">Mở danh sách chọn</translation>
    </message>
    <message>
        <source>True</source>
        <translation type="vanished">Đúng</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Arguments:</source>
        <translation type="vanished">Tham số:</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation type="vanished">Hiện trợ giúp, gồm cả các tùy chọn riêng của Qt.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation type="vanished">Hiện trợ giúp về các tùy chọn dòng lệnh.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation type="vanished">Hiện thông tin phiên bản.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation type="vanished">Thiếu giá trị sau &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="vanished">Tùy chọn:</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation type="vanished">Giá trị không mong đợi sau &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation type="vanished">Tùy chọn không rõ &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation type="vanished">Tùy chọn không rõ: %1.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation type="vanished">Cách dùng: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation type="vanished">[tùy chọn]</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation type="vanished">Đồng ý</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation type="vanished">%1
Không tìm thấy thư mục.
Vui lòng kiểm tra lại tên thư mục.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation type="vanished">%1
Không tìm thấy file.
Vui lòng kiểm tra lại tên file.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="vanished">%1 đã tồn tại.
Bạn có muốn thay thế nó không?</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation type="vanished">&amp;Chọn</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="vanished">&amp;Xóa</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation type="vanished">Thư mục &amp;mới</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="vanished">&amp;Mở</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation type="vanished">Đổi &amp;tên</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="vanished">&amp;Lưu</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation type="vanished">&apos;%1&apos; được bảo vệ chống ghi.
Bạn vẫn muốn xóa nó?</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="vanished">Mọi file (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="vanished">Mọi file (*)</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation type="vanished">Alt+Left</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation type="vanished">Alt+Right</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation type="vanished">Alt+Up</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation type="vanished">Bạn có chắc muốn xóa &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="vanished">Lùi lại</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation type="vanished">Chuyển sang xem chi tiết</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation type="vanished">Chuyển sang xem danh sách</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation type="vanished">Không xóa được thư mục.</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation type="vanished">Tạo thư mục mới</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation type="vanished">Tạo thư mục mới</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="vanished">Xóa</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation type="vanished">Xem chi tiết</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation type="vanished">Thư mục</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation type="vanished">Thư mục:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation type="vanished">Tên &amp;file:</translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="vanished">Tập tin</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation type="vanished">Loại file:</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation type="vanished">Tìm thư mục</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="vanished">Tiến tới</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation type="vanished">Lùi lại</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation type="vanished">Tiến tới</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation type="vanished">Lên thư mục cha</translation>
    </message>
    <message>
        <source>List View</source>
        <translation type="vanished">Xem dạng danh sách</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation type="vanished">Danh sách nơi lưu và dấu trang</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation type="vanished">Tìm trong:</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="vanished">Thư mục mới</translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="vanished">Mở</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation type="vanished">Thư mục cha</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation type="vanished">Nơi mở gần đây</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="vanished">Gỡ bỏ</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="vanished">Lưu thành</translation>
    </message>
    <message>
        <source>Show </source>
        <translation type="vanished">Hiện </translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation type="vanished">Hiện file ẩ&amp;n</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation type="vanished">Thanh bên</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation type="vanished">Máy tính</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation type="vanished">Ngày sửa đổi</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="vanished">Loại</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation type="vanished">Máy tính của tôi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="vanished">Tên</translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="vanished">Kích thước</translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="vanished">Kiểu</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="vanished">&amp;Chép</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="vanished">&amp;Dán</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="vanished">&amp;Làm lại</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="vanished">&amp;Hoàn tác</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="vanished">Cắ&amp;t</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="vanished">Xóa</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="vanished">Chọn tất cả</translation>
    </message>
</context>
<context>
    <name>QMdiArea</name>
    <message>
        <source>(Untitled)</source>
        <translation type="vanished">(Chưa đặt tên)</translation>
    </message>
</context>
<context>
    <name>QMdiSubWindow</name>
    <message>
        <source>%1 - [%2]</source>
        <translation type="vanished">%1 - [%2]</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="vanished">&amp;Đóng</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation type="vanished">&amp;Di chuyển</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="vanished">&amp;Khôi phục</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation type="vanished">&amp;Kích thước</translation>
    </message>
    <message>
        <source>- [%1]</source>
        <translation type="vanished">- [%1]</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Đóng</translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="vanished">Trợ giúp</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation type="vanished">&amp;Phóng to</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="vanished">Phóng to</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="vanished">Menu</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation type="vanished">Thu &amp;nhỏ</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="vanished">Thu nhỏ</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="vanished">Khôi phục</translation>
    </message>
    <message>
        <source>Restore Down</source>
        <translation type="vanished">Khôi phục kích thước</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation type="vanished">Cuộn lên</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation type="vanished">Luôn ở &amp;trên</translation>
    </message>
    <message>
        <source>Unshade</source>
        <translation type="vanished">Thả xuống</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation type="vanished">Ẩn chi tiết...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation type="vanished">Hiện chi tiết...</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;No</source>
        <translation type="vanished">&amp;Không</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="vanished">&amp;Có</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="vanished">Hủy bỏ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="vanished">Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Hủy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Đóng</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="vanished">Bỏ đi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="vanished">Trợ giúp</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="vanished">Bỏ qua</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation type="vanished">Kh&amp;ông tất cả</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="vanished">Đồng ý</translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="vanished">Mở</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="vanished">Đặt lại</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="vanished">Khôi phục mặc định</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="vanished">Thử lại</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="vanished">Lưu</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation type="vanished">Lưu tất cả</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation type="vanished">Có tất &amp;cả</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Hủy</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Bottom</source>
        <translation type="vanished">Dưới cùng</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation type="vanished">Mép trái</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation type="vanished">Xuống một trang</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation type="vanished">Sang trái một trang</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation type="vanished">Sang phải một trang</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation type="vanished">Lên một trang</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation type="vanished">Mép phải</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation type="vanished">Cuộn xuống</translation>
    </message>
    <message>
        <source>Scroll here</source>
        <translation type="vanished">Cuộn đến đây</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation type="vanished">Cuộn sang trái</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation type="vanished">Cuộn sang phải</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation type="vanished">Cuộn lên</translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="vanished">Trên cùng</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation type="vanished">Cuộn sang trái</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation type="vanished">Cuộn sang phải</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="vanished">&amp;Chép</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="vanished">&amp;Dán</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="vanished">&amp;Làm lại</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="vanished">&amp;Hoàn tác</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation type="vanished">Chép địa chỉ &amp;liên kết</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="vanished">Cắ&amp;t</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="vanished">Xóa</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="vanished">Chọn tất cả</translation>
    </message>
</context>
</TS>
