// Runs the sandbox: a local stand-in for the platform's HTTP API and realtime server.
import { createSandbox, StateFileError } from './sandbox';
import { readSettings, SettingsError } from './settings';

function fail(message: string): never {
  console.error(message);
  process.exit(2);
}

let settings;
try {
  settings = readSettings();
} catch (error) {
  if (error instanceof SettingsError) fail(error.message);
  throw error;
}

let sandbox;
try {
  sandbox = createSandbox(settings);
} catch (error) {
  if (error instanceof StateFileError) fail(error.message);
  throw error;
}

try {
  const address = await sandbox.start();
  console.log(`Sandbox listening on ${address}`);
} catch (error) {
  if ((error as NodeJS.ErrnoException).code === 'EADDRINUSE') {
    fail(
      `Port ${settings.port} on ${settings.host} is already in use: stop the other process or set SANDBOX_PORT.`,
    );
  }
  throw error;
}

let stopping = false;
for (const signal of ['SIGINT', 'SIGTERM'] as const) {
  process.on(signal, () => {
    if (stopping) return;
    stopping = true;
    void sandbox.stop().then(() => process.exit(0));
  });
}
