#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace cli {

// Work done on all cores and handed on in the order it was given: chunks
// are worked on by a pool of threads and written, in order, by the thread
// that submits them. At most a fixed number of chunks are held at once, so
// memory does not grow with the amount of work, and written chunks are
// filled again (spare()), so that their buffers are not allocated and
// paged in afresh for each.
template <class Chunk> class ChunkPipeline {
public:
    using Work = std::function<void(Chunk&)>;
    using Write = std::function<void(Chunk&)>;

    ChunkPipeline(Work work, Write write, unsigned threads)
        : work_(std::move(work)), write_(std::move(write)), limit_(2 * threads + 2)
    {
        for (unsigned i = 0; i < threads; ++i)
            workers_.emplace_back([this] { workOn(); });
    }

    ~ChunkPipeline() { finish(); }

    ChunkPipeline(const ChunkPipeline&) = delete;
    ChunkPipeline& operator=(const ChunkPipeline&) = delete;

    void submit(std::unique_ptr<Chunk> chunk)
    {
        std::unique_lock lock(mutex_);
        while (held_.size() >= limit_)
            writeFront(lock);
        waiting_.push_back(chunk.get());
        held_.push_back({std::move(chunk), false});
        workReady_.notify_one();
        while (!held_.empty() && held_.front().done)
            writeFront(lock);
    }

    // An empty chunk to fill: a written one, cleared, or else a new one.
    std::unique_ptr<Chunk> spare()
    {
        std::lock_guard lock(mutex_);
        if (spares_.empty())
            return std::make_unique<Chunk>();
        std::unique_ptr<Chunk> chunk = std::move(spares_.back());
        spares_.pop_back();
        chunk->clear();
        return chunk;
    }

    // Writes everything submitted and stops the threads.
    void finish()
    {
        std::unique_lock lock(mutex_);
        while (!held_.empty())
            writeFront(lock);
        closing_ = true;
        workReady_.notify_all();
        lock.unlock();
        for (auto& worker : workers_)
            if (worker.joinable())
                worker.join();
    }

private:
    struct Held {
        std::unique_ptr<Chunk> chunk;
        bool done = false;
    };

    // Waits for the oldest chunk and writes it without holding the lock.
    void writeFront(std::unique_lock<std::mutex>& lock)
    {
        chunkDone_.wait(lock, [this] { return held_.front().done; });
        std::unique_ptr<Chunk> chunk = std::move(held_.front().chunk);
        held_.pop_front();
        lock.unlock();
        write_(*chunk);
        lock.lock();
        if (spares_.size() < limit_)
            spares_.push_back(std::move(chunk));
    }

    void workOn()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            workReady_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
            if (waiting_.empty())
                return;
            Chunk* chunk = waiting_.front();
            waiting_.pop_front();
            lock.unlock();
            work_(*chunk);
            lock.lock();
            for (Held& held : held_)
                if (held.chunk.get() == chunk)
                    held.done = true;
            chunkDone_.notify_all();
        }
    }

    Work work_;
    Write write_;
    const std::size_t limit_;
    std::mutex mutex_;
    std::condition_variable workReady_;
    std::condition_variable chunkDone_;
    std::deque<Chunk*> waiting_;
    std::deque<Held> held_;
    std::vector<std::unique_ptr<Chunk>> spares_;
    bool closing_ = false;
    std::vector<std::thread> workers_;
};

} // namespace cli
