"""serve.py FOLDER PORT: serves a web build to this machine alone."""

import functools
import http.server
import sys


class Files(http.server.SimpleHTTPRequestHandler):
    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")  # Or a rebuild would go unnoticed.
        super().end_headers()

    def log_message(self, *_):
        pass

    def copyfile(self, source, outputfile):
        try:
            super().copyfile(source, outputfile)
        except ConnectionError:
            pass  # A browser hangs up on music that it has enough of.


def make_server(folder, port):
    return http.server.ThreadingHTTPServer(("127.0.0.1", port),
                                           functools.partial(Files, directory=folder))


if __name__ == "__main__":
    try:
        with make_server(sys.argv[1], int(sys.argv[2])) as server:
            print(f"Open http://127.0.0.1:{server.server_port}/ to play. Ctrl+C stops the server.",
                  flush=True)
            server.serve_forever()
    except OSError as error:
        sys.exit(f"Cannot serve on port {sys.argv[2]}: {error.strerror}. Set PORT to another.")
    except KeyboardInterrupt:
        pass
