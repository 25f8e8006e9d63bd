import { Check, ClipboardCopy, OctagonAlert, RotateCw } from 'lucide-react';
import { useCopyToClipboard } from '../../core/hooks';
import { Button, Collapsible, CollapsibleContent, CollapsibleTrigger } from '../../kit';
import { apiErrorLine, describeError, errorReport, FALLBACK_ERROR_MESSAGE } from './error-report';

export interface AppErrorViewProps {
  error: unknown;
  componentStack: string;
  onRetry: () => void;
}

function CopyDetailsButton({ report }: { report: string }) {
  const { copied, failed, copy } = useCopyToClipboard();
  const label = copied ? 'Copied' : failed ? 'Clipboard unavailable' : 'Copy details';
  return (
    <Button
      onClick={() => void copy(report)}
      leftIcon={
        copied ? (
          <Check className="size-3.5 text-success" />
        ) : (
          <ClipboardCopy className="size-3.5" />
        )
      }
      aria-live="polite"
    >
      {label}
    </Button>
  );
}

/** The report of a failure that broke the view tree, with the ways out. */
export function AppErrorView({ error, componentStack, onRetry }: AppErrorViewProps) {
  const caught = describeError(error);
  const technical = [caught.stack.trim(), componentStack.trim()]
    .filter((part) => part !== '')
    .join('\n\n');
  return (
    <main className="flex h-full items-center justify-center overflow-y-auto bg-app p-6">
      <section
        aria-labelledby="app-error-title"
        className="flex w-full max-w-[560px] flex-col gap-4 rounded-panel border border-line bg-canvas p-6 shadow-panel"
      >
        <div className="flex items-start gap-3">
          <span
            aria-hidden
            className="flex size-10 shrink-0 items-center justify-center rounded-full bg-danger-subtle text-danger"
          >
            <OctagonAlert className="size-5" />
          </span>
          <div className="flex min-w-0 flex-col gap-1">
            <h1 id="app-error-title" className="text-lg font-semibold text-fg-strong">
              Something went wrong
            </h1>
            <p className="text-base break-words text-fg-2">
              {caught.message || FALLBACK_ERROR_MESSAGE}
            </p>
            {caught.api && (
              <p className="font-mono text-xs text-fg-muted">{apiErrorLine(caught.api)}</p>
            )}
          </div>
        </div>
        <div className="flex flex-wrap gap-2">
          <Button variant="primary" onClick={onRetry} leftIcon={<RotateCw className="size-3.5" />}>
            Try again
          </Button>
          <Button onClick={() => window.location.reload()}>Reload window</Button>
          <CopyDetailsButton report={errorReport(caught, componentStack)} />
        </div>
        {technical && (
          <Collapsible>
            <CollapsibleTrigger>Technical details</CollapsibleTrigger>
            <CollapsibleContent>
              <pre className="mt-1 max-h-64 overflow-auto rounded-md bg-code p-3 font-mono text-xs whitespace-pre-wrap text-fg-3">
                {technical}
              </pre>
            </CollapsibleContent>
          </Collapsible>
        )}
      </section>
    </main>
  );
}
