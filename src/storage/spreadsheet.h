#pragma once

namespace xl {
class Application {};
class Workbook {};
class Worksheet {};
} // namespace xl
