import { Monitor } from 'lucide-react';
import { CopyButton, IconCircle } from '../../../../kit';

/** Says why a working-copy feature is missing in a browser, and how to get a clone anyway. */
export function DesktopRequiredNotice({
  action = 'Working with the local repository',
  cloneUrl,
}: {
  action?: string;
  cloneUrl?: string;
}) {
  const command = cloneUrl ? `git clone ${cloneUrl}` : null;
  return (
    <div className="flex flex-col items-center gap-3 rounded-panel border border-dashed border-line-strong p-8 text-center">
      <IconCircle icon={<Monitor />} size="lg" />
      <h3 className="text-md font-semibold text-fg-strong">Desktop app required</h3>
      <p className="max-w-lg text-sm text-fg-3">
        {action} runs against a working copy on this machine, which only the Vantor Tarnhold desktop
        app can reach. Everything else on this screen is live.
      </p>
      {command && (
        <div className="flex max-w-full items-center gap-2 rounded-md border border-line bg-surface-2 py-1 pr-1 pl-3">
          <code className="truncate font-mono text-sm text-fg select-all">{command}</code>
          <CopyButton value={command} label="Copy clone command" />
        </div>
      )}
    </div>
  );
}
