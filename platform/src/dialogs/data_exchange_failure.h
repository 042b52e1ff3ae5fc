// The exception that ends a failed data exchange: thrown by CDataExchange::Fail, caught by
// CWnd::UpdateData, which then answers FALSE. Never seen outside the layer.
#pragma once

namespace platform::detail {

struct DataExchangeFailure {};

}  // namespace platform::detail
