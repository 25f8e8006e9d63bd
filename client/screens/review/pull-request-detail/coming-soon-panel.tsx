import { Construction } from 'lucide-react';
import { EmptyState } from '../../../shell/components';

/** A tab whose content is not part of this client yet. */
export function ComingSoonPanel({ section }: { section: string }) {
  return (
    <EmptyState
      icon={<Construction />}
      title={`${section} are coming soon`}
      description="This section of the pull request is not available in this version yet."
      className="max-w-[900px] rounded-panel border border-dashed border-line"
    />
  );
}
