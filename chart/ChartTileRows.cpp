#include "ChartTileRows.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>

namespace {

// The rows handed out and finished, shared by the painting threads and the taking one.
class RowQueue {
 public:
  RowQueue(size_t rows, size_t ahead) : rows_(rows), ahead_(ahead) {}

  // The next row to paint, at most ahead rows past the one to take next; false when there is none
  // or the work stopped.
  bool Claim(size_t& row) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stopped_ || claimed_ >= rows_ || claimed_ < taken_ + ahead_; });
    if (stopped_ || claimed_ >= rows_) return false;
    row = claimed_++;
    return true;
  }

  void Finish(size_t row, std::string bytes) {
    const std::lock_guard lock(mutex_);
    finished_.emplace(row, std::move(bytes));
    changed_.notify_all();
  }

  // The next row's bytes in order, once painted; rethrows the error that stopped the work.
  std::string Take() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return error_ || finished_.count(taken_) != 0; });
    if (error_) std::rethrow_exception(error_);
    auto row = finished_.extract(taken_++);
    changed_.notify_all();
    return std::move(row.mapped());
  }

  void Stop(std::exception_ptr error) {
    const std::lock_guard lock(mutex_);
    if (!error_) error_ = error;
    stopped_ = true;
    changed_.notify_all();
  }

 private:
  const size_t rows_, ahead_;
  std::mutex mutex_;
  std::condition_variable changed_;
  size_t claimed_ = 0, taken_ = 0;
  std::map<size_t, std::string> finished_;
  std::exception_ptr error_;
  bool stopped_ = false;
};

}  // namespace

void PaintTileRows(const ChartTiles& image, const std::vector<int>& rows,
                   const std::function<std::string(const std::vector<QImage>& tiles)>& encode,
                   const std::function<void(const std::string& bytes)>& take) {
  const size_t threads = std::max(1u, std::thread::hardware_concurrency());
  // Rows painted ahead of the one written wait in memory: a few per thread keep every core busy.
  RowQueue queue(rows.size(), 2 * threads);
  std::vector<std::jthread> painters;
  // Whatever leaves this function, the threads stop and are joined before the queue goes.
  struct StopAll {
    RowQueue& Queue;
    std::vector<std::jthread>& Painters;
    ~StopAll() {
      Queue.Stop(nullptr);
      Painters.clear();
    }
  } stopAll{queue, painters};
  for (size_t i = 0; i < threads; ++i)
    painters.emplace_back([&] {
      try {
        const ChartTiles::Paint paint = image.NewPaint();
        for (size_t row = 0; queue.Claim(row);) {
          std::vector<QImage> tiles;
          for (int column = 0; column < image.Columns(); column += ChartTiles::kRunTiles) {
            std::vector<QImage> run =
                image.PaintTiles(column, std::min(ChartTiles::kRunTiles, image.Columns() - column), rows[row], paint);
            std::move(run.begin(), run.end(), std::back_inserter(tiles));
          }
          queue.Finish(row, encode(tiles));
        }
      } catch (...) {
        queue.Stop(std::current_exception());
      }
    });
  for (size_t row = 0; row < rows.size(); ++row) take(queue.Take());
}
